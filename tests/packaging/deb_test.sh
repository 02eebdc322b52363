#!/usr/bin/env bash
# Builds the Debian package from this build tree, installs it with dpkg into a throw-away root,
# runs the installed executables from there (the version, a compile with the installed
# template, the manual pages, the bash completion), then removes the package and checks that
# nothing is left behind. lintian has nothing to say of the package, error or warning.
#   deb_test.sh BUILD_DIR CPACK VERSION [EMULATOR]
# EMULATOR runs the package's programs when they are for another processor (a cross build).
set -euo pipefail
build=$1 cpack=$2 version=$3
run=()
[ -z "${4:-}" ] || run=("$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/program_file.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zunavrex-deb-XXXXXX")
# xdg-mime splits its data folders at blanks: the desktop's folders are made in a temporary
# folder of their own whose path has none, /tmp when TMPDIR's has.
plain=${TMPDIR:-/tmp}
[[ $plain =~ ^[A-Za-z0-9/._-]+$ ]] || plain=/tmp
desk=$(mktemp -d "$plain/zunavrex-desktop-XXXXXX")
trap 'rm -rf "$work" "$desk"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# CPack gives the package's folders the mode the umask leaves: 0755, whatever the caller's, as
# scripts/package does.
(umask 022 && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(echo "$work"/pkg/zunavrex_"$version"_*.deb)
[ -f "$deb" ] || fail "no package zunavrex_${version}_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libqt6svg6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# Its overrides, each with its reason, are in the package (packaging/lintian-overrides).
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian"; }

# A root of its own with an empty package database; the host's packages are not in it, hence
# --force-depends. The package has no maintainer scripts, so nothing runs inside the root.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
export PATH=$PATH:/usr/sbin:/sbin
dpkg=(dpkg --root="$root" --log=/dev/null --force-depends --force-not-root)
# A package for another processor goes into the root as it would on a multiarch system.
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$arch" = "$(dpkg --print-architecture)" ] || "${dpkg[@]}" --add-architecture "$arch"
"${dpkg[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
"${dpkg[@]}" -s zunavrex | grep -q '^Status: install ok installed' || fail "not installed"

bin=$root/usr/bin
[ "$("${run[@]}" "$bin/zunavrexc" --version)" = "zunavrexc $version" ] || fail "zunavrexc --version"
[ "$("${run[@]}" "$bin/zunavrex" --version)" = "zunavrex $version" ] || fail "zunavrex --version"
[ -x "$bin/zunavrexc-print" ] || fail "zunavrexc-print not installed"
# The software-centre entry, its desktop entry and its icon, as installed, fit together.
appstreamcli validate-tree --no-net --pedantic "$root" >"$work/tree.log" 2>&1 ||
  { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree"; }

# A compile with the installed template: the HEX file starts with the template's lines.
template=$root/usr/share/zunavrex/robot.hxx
write_program_file "$work/prog.pgm"
"${run[@]}" "$bin/zunavrexc" compile "$work/prog.pgm" -o "$work/out.hex" || fail "compile with the installed template"
lines=$(wc -l <"$template")
cmp <(head -n "$lines" "$work/out.hex") <(head -n "$lines" "$template") || fail "template not copied"
grep -q '^:10800000' "$work/out.hex" || fail "no image record at 0x8000"
[ "$(tail -n 1 "$work/out.hex")" = $':00000001FF\r' ] || fail "no end-of-file record"

# What the triggers of shared-mime-info and desktop-file-utils do on a real system, done on a
# copy: then the desktop opens a program file with the editor.
cp -r "$root/usr/share" "$desk/share"
cp "$work/prog.pgm" "$desk/prog.pgm"
desktop=(env XDG_DATA_HOME="$desk/home" XDG_DATA_DIRS="$desk/share:/usr/share"
         XDG_CONFIG_HOME="$desk/config" XDG_CURRENT_DESKTOP=)
"${desktop[@]}" update-mime-database "$desk/share/mime"
"${desktop[@]}" update-desktop-database "$desk/share/applications"
type=$("${desktop[@]}" xdg-mime query filetype "$desk/prog.pgm")
default=$("${desktop[@]}" xdg-mime query default "$type")
[ "$default" = zunavrex.desktop ] || fail "a program file opens with '$default'"

# The examples and the guide where the editor looks for them once installed.
for example in "$root"/usr/share/zunavrex/examples/*.txt; do
  [ -f "${example%.txt}.pgm" ] || fail "example without its program file: $example"
  "${run[@]}" "$bin/zunavrexc" verify "${example%.txt}.pgm" >/dev/null || fail "example $example"
done
[ -f "$root/usr/share/zunavrex/examples/01-premier-programme.pgm" ] || fail "no first example"
for file in guide.html guide.en.html main-window.png simulation-window.png; do
  [ -f "$root/usr/share/doc/zunavrex/$file" ] || fail "guide: no $file"
done

# The manual pages read without a formatter warning.
for page in man1/zunavrex man1/zunavrexc fr/man1/zunavrex fr/man1/zunavrexc; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$root/usr/share/man/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done
# The French pages beside the English ones, in French.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$root/usr/share/man/fr/man1/zunavrexc.1.gz")
grep -q 'CODE DE SORTIE' <<<"$page" || fail "French zunavrexc page: $page"

# zunavrexc-print's page is zunavrexc's.
page=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -M "$root/usr/share/man" zunavrexc-print 2>&1)
grep -q '^ZUNAVREXC(1)' <<<"$page" || fail "man zunavrexc-print: $page"

# The bash completion offers the commands, a command's options and the program numbers.
# The completion asks the program itself, through a script when it runs under the emulator.
completed=$bin/zunavrexc
if [ ${#run[@]} -gt 0 ]; then
  completed=$work/emulated/zunavrexc
  mkdir -p "$work/emulated"
  printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "${run[0]}" "$bin/zunavrexc" >"$completed"
  chmod +x "$completed"
fi
complete_line() {
  (
    . "$root/usr/share/bash-completion/completions/zunavrexc"
    COMP_WORDS=("$completed" "$@")
    COMP_CWORD=$#
    _zunavrexc
    echo "${COMPREPLY[*]}"
  )
}
[ "$(complete_line co)" = "compile compare" ] || fail "completion of a command: '$(complete_line co)'"
[ "$(complete_line compi)" = "compile" ] || fail "completion of one command"
[ "$(complete_line --v)" = "--version" ] || fail "completion of --version"
[ "$(complete_line compile a.pgm -)" = "-o -t" ] || fail "completion of compile's options"
[ "$(complete_line compile a.pgm -o x.hex -)" = "-t" ] || fail "completion of the option left"
[ "$(complete_line list a.pgm -p 1)" = "1 10 11 12 13 14 15" ] || fail "completion of -p"
# Each of check's formats is a word of its own.
[ "$(complete_line check a.pgm --fo)" = "--format=text --format=json --format=gcc" ] ||
  fail "completion of the formats: '$(complete_line check a.pgm --fo)'"
# simulate's usage goes on over a second line.
[ "$(complete_line simulate a.pgm --cs)" = "--csv" ] || fail "completion of a continued usage"

# Removal leaves nothing behind in the root but dpkg's own database.
"${dpkg[@]}" --purge zunavrex >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib*')
[ -z "$left" ] || fail "left after removal: $left"
echo "package installed, used and removed: $(basename "$deb")"
