#!/usr/bin/env bash
# Whole-process timing of `zunavrexc check` over a class's folder: 100 copies of the full-size
# program file (12,500 lines, 1,000 labels each), checked in one command, in the text, JSON and
# gcc formats. Each format runs RUNS times (11 by default) and the median wall time is printed.
#   bench/check_class.sh [BUILD_DIR] [INPUT_DIR]
# BUILD_DIR defaults to build-bench; INPUT_DIR to a fresh temporary directory filled by
# zunavrex_bench_inputs_write.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-11}
bin=$build/bin
if [ $# -ge 2 ]; then
  inputs=$2
else
  inputs=$(mktemp -d)
  trap 'rm -rf "$inputs"' EXIT
  "$bin/zunavrex_bench_inputs_write" "$inputs" >/dev/null
fi
class=$inputs/class
mkdir -p "$class"
for n in $(seq -w 1 100); do cp "$inputs/full.pgm" "$class/eleve$n.pgm"; done
files=("$class"/eleve*.pgm)

for format in text json gcc; do
  times=()
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    status=0
    "$bin/zunavrexc" check --format="$format" "${files[@]}" >/dev/null || status=$?
    end=$(date +%s%N)
    [ "$status" -le 1 ] || { echo "zunavrexc check failed ($status)" >&2; exit 1; }
    times+=($(((end - start) / 1000)))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  awk -v us="$median" -v f="$format" -v n="${#files[@]}" \
    'BEGIN { printf "check --format=%s of %d full-size files: %.0f ms median\n", f, n, us / 1000 }'
done
