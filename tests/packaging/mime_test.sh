#!/usr/bin/env bash
# The program file type, installed with the system's shared-mime-info database in a temporary
# XDG_DATA_HOME: xdg-mime names a program file application/x-zunavrex-programs and a Netpbm
# grey-scale image image/x-portable-graymap, though both end in .pgm. Both of xdg-mime's ways
# are asked: the generic one (File::MimeInfo's mimetype) and the GNOME one (GLib's gio), which
# is how file managers decide what a double click opens.
#   mime_test.sh MIME_XML
set -euo pipefail
mime_xml=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/program_file.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zunavrex-mime-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/local/share:/usr/share
mkdir -p "$XDG_DATA_HOME/mime/packages"
cp "$mime_xml" "$XDG_DATA_HOME/mime/packages/zunavrex.xml"
warnings=$(update-mime-database "$XDG_DATA_HOME/mime" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: update-mime-database: $warnings" >&2; exit 1; }

write_program_file "$work/programme.pgm"
for p in $(seq 0 15); do printf "\\$(printf '%03o' "$p")\\0\\0\\0\\0\\0\\0\\0"; done >"$work/vide.pgm"
printf 'P5\n2 2\n255\n\001\002\003\004' >"$work/image.pgm"
printf 'P2\n2 2\n255\n0 64\n128 255\n' >"$work/image-texte.pgm"
cp "$work/programme.pgm" "$work/PROGRAMME.PGM"

expect() {
  local desktop=$1 file=$2 wanted=$3 got
  got=$(env -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u MATE_DESKTOP_SESSION_ID \
    -u DESKTOP_SESSION XDG_CURRENT_DESKTOP="$desktop" xdg-mime query filetype "$work/$file")
  if [ "$got" != "$wanted" ]; then
    echo "FAIL: ${desktop:-generic} $file: $got, expected $wanted" >&2
    failures=$((failures + 1))
  fi
}
for desktop in "" GNOME; do
  expect "$desktop" programme.pgm application/x-zunavrex-programs
  expect "$desktop" vide.pgm application/x-zunavrex-programs
  expect "$desktop" PROGRAMME.PGM application/x-zunavrex-programs
  expect "$desktop" image.pgm image/x-portable-graymap
  expect "$desktop" image-texte.pgm image/x-portable-graymap
done
[ "$failures" -eq 0 ] || exit 1
echo "program files and Netpbm images told apart"
