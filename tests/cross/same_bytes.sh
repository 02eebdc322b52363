#!/usr/bin/env bash
# Runs the host's zunavrexc and the cross-built one (under the emulator) on every example and on
# the full-size sets, and checks that both write the same bytes: the files they write, what they
# print on both outputs and their exit status, for compile, text, list, simulate --csv,
# check --format=json and verify --format=json (and grade where the command exists).
#   same_bytes.sh HOST_ZUNAVREXC EMULATOR CROSS_ZUNAVREXC WRITE_TEST_SETS EXAMPLES_DIR
set -euo pipefail
host=$1 emulator=$2 cross=$3 write_sets=$4 examples=$5

work=$(mktemp -d "${TMPDIR:-/tmp}/zunavrex-same-bytes-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sets" "$work/host" "$work/cross"
"$emulator" "$write_sets" "$work/sets" >/dev/null
cp "$examples"/*.pgm "$work/sets/"

commands=("compile @ -o out.hex" "text @ -o out.txt" "text @" "list @" "list @ -p 1"
          "simulate @ --csv out.csv" "simulate @ --until 5000" "check @ --format=json"
          "verify @ --format=json")
if "$host" --help 2>&1 | grep -q 'zunavrexc grade'; then
  commands+=("grade @")
fi

# Each side runs in its own folder, with the same names, so that no path tells them apart.
run() {
  local side=$1 file=$2 command=$3 status=0
  local -a words=()
  read -r -a words <<<"${command//@/$file}"
  rm -rf "$work/$side/out"
  mkdir "$work/$side/out"
  if [ "$side" = host ]; then
    (cd "$work/$side/out" && "$host" "${words[@]}" >stdout 2>stderr) || status=$?
  else
    (cd "$work/$side/out" && "$emulator" "$cross" "${words[@]}" >stdout 2>stderr) || status=$?
  fi
  echo "$status" >"$work/$side/out/status"
}

compared=0 failed=0 succeeded=0
for file in "$work"/sets/*.pgm; do
  for command in "${commands[@]}"; do
    run host "$file" "$command"
    run cross "$file" "$command"
    if ! diff -r "$work/host/out" "$work/cross/out" >"$work/diff" 2>&1; then
      echo "DIFFERENT: zunavrexc ${command//@/$(basename "$file")}"
      head -n 20 "$work/diff"
      failed=$((failed + 1))
    fi
    compared=$((compared + 1))
    [ "$(cat "$work/host/out/status")" != 0 ] || succeeded=$((succeeded + 1))
    if [ "$command" = "compile @ -o out.hex" ] && [ "$(basename "$file")" = full.pgm ] &&
       [ "$(wc -c <"$work/host/out/out.hex" 2>/dev/null || echo 0)" -lt 32768 ]; then
      echo "FAIL: the full-size set did not compile"; failed=$((failed + 1))
    fi
  done
done
echo "$compared runs compared over $(ls "$work"/sets/*.pgm | wc -l) program files" \
  "($succeeded of them ending in success), $failed different"
[ "$failed" -eq 0 ]
