#!/usr/bin/env bash
# Starts the real editor in a real X window under Xvfb, takes a screenshot of the screen and
# checks that it is a PNG that is not blank. Usage: screenshot.sh EDITOR OUTPUT.png
set -euo pipefail
editor=$1
out=$2

for tool in xvfb-run import identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

rm -f "$out"
# The inner script runs on the virtual display: start, wait for the window, shoot, end.
xvfb-run -a -s "-screen 0 1024x640x24" bash -c '
  editor=$1; out=$2
  # A real X window, even when the test suite runs everything else offscreen.
  QT_QPA_PLATFORM=xcb "$editor" & pid=$!
  for _ in $(seq 1 50); do
    if ! command -v xwininfo >/dev/null; then sleep 2; break; fi
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Zunavrex\""; then break; fi
    sleep 0.2
  done
  sleep 1
  import -window root "$out"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
' _ "$editor" "$out"

[ -s "$out" ] || { echo "no screenshot taken"; exit 1; }
[ "$(identify -format %m "$out")" = PNG ] || { echo "not a PNG"; exit 1; }
# A blank screen has a single colour: its standard deviation is zero.
deviation=$(identify -format '%[fx:standard_deviation]' "$out")
awk -v d="$deviation" 'BEGIN { exit !(d > 0.01) }' || { echo "blank screenshot ($deviation)"; exit 1; }
echo "screenshot $out, deviation $deviation"
