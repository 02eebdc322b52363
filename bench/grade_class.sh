#!/usr/bin/env bash
# Whole-process timing of `zunavrexc grade`: 30 copies of the full-size program file (12,500
# lines, 1,000 labels, every program graded) against the same file as the reference; then
# 1,000 copies with 15 jobs and with one, and the ratio. Each case runs RUNS times (5 by
# default) and the median wall time is printed.
#   bench/grade_class.sh [BUILD_DIR] [INPUT_DIR]
# BUILD_DIR defaults to build-bench; INPUT_DIR to a fresh temporary directory filled by
# zunavrex_bench_inputs_write.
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
for count in 30 1000; do
  mkdir -p "$inputs/class$count"
  for n in $(seq -w 1 "$count"); do cp "$inputs/full.pgm" "$inputs/class$count/eleve$n.pgm"; done
done

# The median wall time of `zunavrexc grade FOLDER --reference full.pgm ARGS...`, in ms.
median_ms() {
  local folder=$1 times=() status start end
  shift
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    status=0
    "$bin/zunavrexc" grade "$folder" --reference "$inputs/full.pgm" "$@" >/dev/null || status=$?
    end=$(date +%s%N)
    [ "$status" -eq 0 ] || { echo "zunavrexc grade failed ($status)" >&2; exit 1; }
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p" | awk '{ printf "%.1f", $1 / 1000 }'
}

class30=$(median_ms "$inputs/class30")
echo "grade of 30 full-size files against a full-size reference: $class30 ms median (goal: 1000 ms)"
one=$(median_ms "$inputs/class1000" -j 1)
fifteen=$(median_ms "$inputs/class1000" -j 15)
awk -v one="$one" -v fifteen="$fifteen" 'BEGIN {
  printf "grade of 1,000 full-size files: -j 1 %.0f ms, -j 15 %.0f ms median: %.1f times faster (goal: 6)\n",
         one, fifteen, one / fifteen }'
