#!/usr/bin/env bash
# Whole-process comparison of `zunavrexc compile` of the full-size program file with its I/O
# floor: zunavrex_bench_io_floor reads the same file whole and writes, flushes (fsync) and
# renames over its output a file of the HEX's size, with no compiling at all. The two run in
# alternation (RUNS pairs, 100 by default, at least 40), each writing over its previous output
# as a user's repeated compile does, and the median ratio zunavrexc/floor is printed.
#   bench/compare_floor.sh [BUILD_DIR] [INPUT_DIR]
# BUILD_DIR defaults to build-bench; INPUT_DIR to a fresh temporary directory filled by
# zunavrex_bench_inputs_write. The outputs go in INPUT_DIR, so its file system is the one timed.
# With FLOOR_READ=map the floor maps its input instead of reading it (`--map`), as zunavrexc
# does: the comparison then shows what the compile costs beyond its own way of reading.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-100}
[ "$runs" -lt 40 ] && runs=40
bin=$build/bin
if [ $# -ge 2 ]; then
  inputs=$2
else
  inputs=$(mktemp -d)
  trap 'rm -rf "$inputs"' EXIT
  "$bin/zunavrex_bench_inputs_write" "$inputs" >/dev/null
fi

"$bin/zunavrexc" compile "$inputs/full.pgm" -o "$inputs/floor-zunavrexc.hex"
size=$(stat -c %s "$inputs/floor-zunavrexc.hex")
floor=("$bin/zunavrex_bench_io_floor")
[ "${FLOOR_READ:-read}" = map ] && floor+=(--map)
"${floor[@]}" "$inputs/full.pgm" "$inputs/floor.hex" "$size"

"$bin/zunavrex_bench_alternate" "$runs" \
  zunavrexc "$bin/zunavrexc" compile "$inputs/full.pgm" -o "$inputs/floor-zunavrexc.hex" -- \
  floor "${floor[@]}" "$inputs/full.pgm" "$inputs/floor.hex" "$size"
