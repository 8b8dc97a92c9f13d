#!/usr/bin/env bash
# Installs the build into a scratch root and looks at what a desktop finds there: the
# program and its help file side by side, the command, a valid desktop entry, the icon at
# every size of the icon theme.
#   install_test.sh BUILDDIR
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "install_test: $*" >&2; exit 1; }
[ -x "$root/usr/lib/quorvane/quorvane" ] || fail "no program in /usr/lib/quorvane"
[ -f "$root/usr/lib/quorvane/QVN.HLP" ] || fail "no help file beside the program"
[ "$(readlink "$root/usr/bin/quorvane")" = ../lib/quorvane/quorvane ] || fail "no command"
desktop-file-validate "$root/usr/share/applications/quorvane.desktop" || fail "desktop entry"
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/quorvane.png
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon ${size}x$size"
done
echo "install_test: all in place"
