#!/usr/bin/env bash
# Opens an example in the host's editor and in the cross-built one (under the emulator), both on
# the offscreen platform, and checks that they lay the main window out alike: the same size and
# the same widgets at the same places, and pictures of the same size. Keeps both pictures in
# OUTPUT_DIR to look at; tells how many pixels differ.
#   window_layout.sh HOST_WINDOW_LAYOUT EMULATOR CROSS_WINDOW_LAYOUT EXAMPLE.pgm OUTPUT_DIR
set -euo pipefail
host=$1 emulator=$2 cross=$3 example=$4 out=$5
mkdir -p "$out"
home=$(mktemp -d "${TMPDIR:-/tmp}/zunavrex-layout-XXXXXX")
trap 'rm -rf "$home"' EXIT
# Settings and recovery files go to a home of the test's own.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$host" "$example" "$out/host.png" >"$out/host.txt"
"$emulator" "$cross" "$example" "$out/cross.png" >"$out/cross.txt"
[ "$(wc -l <"$out/host.txt")" -gt 20 ] || { echo "FAIL: too few widgets"; cat "$out/host.txt"; exit 1; }
diff "$out/host.txt" "$out/cross.txt" || { echo "FAIL: the layouts differ"; exit 1; }
size() { identify -format '%w %h' "$1"; }
[ "$(size "$out/host.png")" = "$(size "$out/cross.png")" ] ||
  { echo "FAIL: pictures of $(size "$out/host.png") and $(size "$out/cross.png")"; exit 1; }
pixels=$(compare -metric AE "$out/host.png" "$out/cross.png" null: 2>&1 || true)
echo "same layout: $(head -n 1 "$out/host.txt"), $(($(wc -l <"$out/host.txt") - 1)) widgets;" \
  "$pixels pixels differ"
