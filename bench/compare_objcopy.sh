#!/usr/bin/env bash
# Whole-process comparison: `zunavrexc compile` of the full-size program file against
# `objcopy -I binary -O ihex` turning the same 32768-byte image into Intel HEX. The two run in
# alternation (RUNS pairs, 200 by default), each writing over its previous output as a user's
# repeated compile does, and the median ratio zunavrexc/objcopy is printed.
#   bench/compare_objcopy.sh [BUILD_DIR] [INPUT_DIR]
# BUILD_DIR defaults to build-bench; INPUT_DIR to a fresh temporary directory filled by
# zunavrex_bench_inputs_write.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-200}
bin=$build/bin
if [ $# -ge 2 ]; then
  inputs=$2
else
  inputs=$(mktemp -d)
  trap 'rm -rf "$inputs"' EXIT
  "$bin/zunavrex_bench_inputs_write" "$inputs" >/dev/null
fi

# The same image both ways: the HEX records of zunavrexc's output must hold exactly the bytes
# objcopy is given.
"$bin/zunavrexc" compile "$inputs/full.pgm" -o "$inputs/zunavrexc.hex"
objcopy -I binary -O ihex "$inputs/full.bin" "$inputs/objcopy.hex"
if command -v srec_cat >/dev/null; then
  srec_cat "$inputs/zunavrexc.hex" -intel -fill 0xFF 0x8000 0x10000 -crop 0x8000 0x10000 \
    -offset -0x8000 \
    -o "$inputs/image.bin" -binary
  cmp "$inputs/image.bin" "$inputs/full.bin"
fi

"$bin/zunavrex_bench_alternate" "$runs" \
  zunavrexc "$bin/zunavrexc" compile "$inputs/full.pgm" -o "$inputs/zunavrexc.hex" -- \
  objcopy objcopy -I binary -O ihex "$inputs/full.bin" "$inputs/objcopy.hex"
