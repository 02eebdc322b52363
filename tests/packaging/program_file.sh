# Writes a program file whose program 0 is "wait 100" then "end" and whose other fifteen
# programs are empty: sixteen blocks of index, line count and 64-byte records, little-endian.
write_program_file() {
  local out=$1 p
  {
    printf '\0\0\0\0\2\0\0\0'
    # code 3 (wait), number 1, delay 100 at offset 16; everything else zero
    printf '\3\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\144\0\0\0'
    head -c 44 /dev/zero
    # code 255 (end), number 2
    printf '\377\0\0\0\2\0\0\0'
    head -c 56 /dev/zero
    for p in $(seq 1 15); do
      printf "\\$(printf '%03o' "$p")\\0\\0\\0\\0\\0\\0\\0"
    done
  } >"$out"
}
