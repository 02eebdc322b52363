#!/usr/bin/env bash
# Prints a digest of everything `zunavrexc` writes for the generated inputs: the HEX file, the
# report lines and the exit status of compile, and the output of verify, list, text, check (in
# its three formats) and a second of simulation, one line per file and command. Two builds that print the same lines wrote the same bytes.
#   bench/output_digests.sh BUILD_DIR INPUT_DIR
set -euo pipefail
bin=$1/bin
inputs=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
digest() { sha256sum | cut -c1-16; }
for f in "$inputs"/*.pgm; do
  name=$(basename "$f")
  status=0
  "$bin/zunavrexc" compile "$f" -o "$out/out.hex" >"$out/stdout" 2>"$out/stderr" || status=$?
  hex=none
  [ -f "$out/out.hex" ] && hex=$(digest <"$out/out.hex")
  echo "$name compile: status $status, hex $hex, stdout $(digest <"$out/stdout")," \
    "stderr $(digest <"$out/stderr")"
  rm -f "$out/out.hex"
  for command in verify list text text\ --sans-numeros check check\ --format=json \
    check\ --format=gcc simulate\ --until\ 1000; do
    status=0
    # shellcheck disable=SC2086 # the command's words
    "$bin/zunavrexc" $command "$f" >"$out/stdout" 2>"$out/stderr" || status=$?
    echo "$name $command: status $status, stdout $(digest <"$out/stdout")," \
      "stderr $(digest <"$out/stderr")"
  done
done
