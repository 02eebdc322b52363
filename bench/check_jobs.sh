#!/usr/bin/env bash
# Whole-process timing of `zunavrexc check` and `verify` over 1,000 full-size program files
# (12,500 lines, 1,000 labels each; hard links to one file, whose pages the cache holds), with
# one job and with 15, alternating (RUNS pairs, 5 by default); prints the median ratio.
#   bench/check_jobs.sh [BUILD_DIR] [INPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-5}
bin=$build/bin
if [ $# -ge 2 ]; then
  inputs=$2
else
  inputs=$(mktemp -d)
  trap 'rm -rf "$inputs"' EXIT
  "$bin/zunavrex_bench_inputs_write" "$inputs" >/dev/null
fi
class=$inputs/class1000
mkdir -p "$class"
for n in $(seq -w 1 1000); do ln -f "$inputs/full.pgm" "$class/eleve$n.pgm"; done
# Status 1 (findings that are errors) counts as a run here.
# shellcheck disable=SC2016 # expanded by the inner shell
for command in check verify; do
  echo "$command of 1,000 full-size files, 1 job against 15:"
  "$bin/zunavrex_bench_alternate" "$runs" \
    j1 sh -c '"$@" >/dev/null || [ $? -le 1 ]' - "$bin/zunavrexc" "$command" -j 1 "$class"/eleve*.pgm -- \
    j15 sh -c '"$@" >/dev/null || [ $? -le 1 ]' - "$bin/zunavrexc" "$command" -j 15 "$class"/eleve*.pgm
done
rm -rf "$class"
