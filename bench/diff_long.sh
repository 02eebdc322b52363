#!/usr/bin/env bash
# Whole-process timings of `zunavrexc diff` on long text forms: two programs of 50,000 and of
# 200,000 lines that differ on every line (one hunk, every line changed), and one line inserted
# into 1,000,000, against GNU diff of the same files. Prints the median of 3 runs of each.
#   bench/diff_long.sh BUILD_DIR WORK_DIR
set -euo pipefail
z=$1/bin/zunavrexc
work=$2
median() { # command...: the median wall time of 3 runs, in ms
  local TIMEFORMAT=%R
  for _ in 1 2 3; do
    { time "$@" >/dev/null 2>&1 || true; } 2>&1
  done | sort -n | sed -n 2p | awk '{ printf "%.0f", $1 * 1000 }'
}
text() { # lines kind: a text form of one program
  awk -v n="$1" -v kind="$2" 'BEGIN {
    print "# Zunavrex programmes 1"; print "Programme n°0"
    for (i = 0; i < n; i++) {
      if (kind == "insert" && i == n / 2) print "Fin"
      if (kind == "stepper") print "Pas à pas : " (i % 100) " (t=" (i % 200) " ms entre les pas)"
      else print "Attente : " (kind == "wait" ? i : i % 1000) " (ms)"
    }
  }'
}
for n in 50000 200000; do
  text "$n" wait >"$work/diff_a$n.txt"
  text "$n" stepper >"$work/diff_b$n.txt"
  echo "diff of $n lines that all differ: $(median "$z" diff "$work/diff_a$n.txt" "$work/diff_b$n.txt") ms"
done
text 1000000 plain >"$work/diff_m1.txt"
text 1000000 insert >"$work/diff_m2.txt"
lines=$("$z" diff "$work/diff_m1.txt" "$work/diff_m2.txt" | wc -l || true)
echo "diff of one line inserted into 1,000,000: $(median "$z" diff "$work/diff_m1.txt" "$work/diff_m2.txt") ms, $lines lines printed"
echo "GNU diff -u of the same: $(median diff -u "$work/diff_m1.txt" "$work/diff_m2.txt") ms"
rm -f "$work"/diff_*.txt
