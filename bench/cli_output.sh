#!/usr/bin/env bash
# Whole-process timings of the command line's output against writing the same bytes: `list` and
# `text` of a 1,000,000-line program file, and `simulate --until 3000000` of a loop waiting 1 ms
# a turn (6,000,000 lines), each with its standard output sent to a file, against `cat` of that
# output into another file. The two run in alternation (RUNS pairs, 11 by default) and the
# median ratio is printed.
#   bench/cli_output.sh [BUILD_DIR] [WORK_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-11}
bin=$build/bin
z=$bin/zunavrexc
if [ $# -ge 2 ]; then
  work=$2
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
"$root/bench/labelled_text.sh" 1000000 >"$work/out_m1.txt"
"$z" import "$work/out_m1.txt" -o "$work/out_m1.pgm"
printf '# Zunavrex programmes 1\nProgramme n°0\nLabel: Boucle\nAttente : 1 (ms)\nSaut en :Boucle\n' \
  >"$work/out_loop.txt"
"$z" import "$work/out_loop.txt" -o "$work/out_loop.pgm"

compare() { # name, then the command's words
  local name=$1
  shift
  "$@" >"$work/out_expected" || [ $? -le 3 ]
  echo "$name:"
  # A simulation stopped by --until ends with status 3, which counts as a run here.
  # shellcheck disable=SC2016 # expanded by the inner shell
  "$bin/zunavrex_bench_alternate" "$runs" \
    zunavrexc sh -c '"$@" >"$0" || [ $? -le 3 ]' "$work/out_a" "$@" -- \
    cat sh -c 'cat "$1" >"$0"' "$work/out_b" "$work/out_expected"
}
compare "list of 1,000,000 lines" "$z" list "$work/out_m1.pgm"
compare "text of 1,000,000 lines" "$z" text "$work/out_m1.pgm"
compare "simulate --until 3000000" "$z" simulate "$work/out_loop.pgm" --until 3000000
rm -f "$work"/out_*
