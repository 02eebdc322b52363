#!/usr/bin/env bash
# Starts the real editor in a real X window under Xvfb, takes a screenshot of the screen and
# checks that it is a PNG that is not blank. Usage: screenshot.sh EDITOR OUTPUT.png
# The editor runs with a home and XDG folders of this run's own, so that it starts as on a
# first day (no settings, no recovery file offered) and leaves nothing in the user's home.
set -euo pipefail
editor=$1
out=$2
with_xvfb=$(dirname "$0")/../support/with_xvfb

for tool in Xvfb xauth xwininfo import identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

home=$(mktemp -d "${TMPDIR:-/tmp}/zunavrex-screenshot-XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
  XDG_CACHE_HOME=$home/cache XDG_STATE_HOME=$home/state
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"

rm -f "$out"
# The inner script runs on the virtual display: start, wait for the window, then shoot until
# the screen shows more than one colour (the window drawn), end. Each wait is for a condition,
# given up after half a minute.
status=0
"$with_xvfb" 1024x640x24 bash -c '
  editor=$1; out=$2
  # A real X window, even when the test suite runs everything else offscreen.
  QT_QPA_PLATFORM=xcb "$editor" & pid=$!
  shown=
  for _ in $(seq 1 150); do
    # xwininfo shows a title that is not ASCII only in a UTF-8 locale ("Sans nom — Zunavrex").
    if LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -q "Zunavrex\""; then shown=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  [ -n "$shown" ] || { echo "the editor window did not show"; kill "$pid" 2>/dev/null; exit 1; }
  drawn=
  for _ in $(seq 1 150); do
    import -window root "$out"
    deviation=$(identify -format "%[fx:standard_deviation]" "$out")
    if awk -v d="$deviation" "BEGIN { exit !(d > 0.01) }"; then drawn=1; break; fi
    sleep 0.2
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ -n "$drawn" ] || { echo "blank screenshot ($deviation)"; exit 1; }
' _ "$editor" "$out" || status=$?
[ "$status" -eq 0 ] || exit "$status"

[ -s "$out" ] || { echo "no screenshot taken"; exit 1; }
[ "$(identify -format %m "$out")" = PNG ] || { echo "not a PNG"; exit 1; }
# A blank screen has a single colour: its standard deviation is zero.
deviation=$(identify -format '%[fx:standard_deviation]' "$out")
awk -v d="$deviation" 'BEGIN { exit !(d > 0.01) }' || { echo "blank screenshot ($deviation)"; exit 1; }
echo "screenshot $out, deviation $deviation"
