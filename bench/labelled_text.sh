#!/usr/bin/env bash
# Writes the text form of one program of LINES lines with a label every 20 lines, the rest calls
# and jumps to those labels, waits, stepper moves, stops and returns, from a fixed seed.
#   bench/labelled_text.sh LINES >FILE.txt
set -euo pipefail
awk -v n="$1" 'BEGIN {
  srand(7); print "# Zunavrex programmes 1"; print "Programme n°0"
  labels = int(n / 20)
  for (i = 0; i < n; i++) {
    k = i % 20
    if (k == 0) { print "Label: Etiquette_" int(i / 20); continue }
    r = int(rand() * 8)
    if (r == 0) print "Appel sous pgm :Etiquette_" int(rand() * labels)
    else if (r == 1) print "Saut en :Etiquette_" int(rand() * labels)
    else if (r == 2) print "Pas à pas : " int(rand() * 200 - 100) " (t=" int(rand() * 200 + 10) " ms entre les pas)"
    else if (r == 3) print "Roue libre : DC1 DC2"
    else if (r == 4) print "Arret :"
    else if (k == 19) print "Retour de sous pgm"
    else print "Attente : " int(rand() * 30000) " (ms)"
  }
  print "Fin"
}'
