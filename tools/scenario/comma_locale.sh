#!/usr/bin/env bash
# comma_locale.sh DIR: makes the German locale de_DE.UTF-8, whose numbers have a decimal
# comma, in DIR (for LOCPATH), unless it is there already. The system need not have it
# installed; it needs only localedef and the locale sources of Debian's "locales" package.
set -euo pipefail
dir=$1
[ -f "$dir/de_DE.UTF-8/LC_NUMERIC" ] && exit 0
mkdir -p "$dir"
tmp=$(mktemp -d "$dir/.making.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# localedef warns about some of its sources and says so in its status; the made files count.
localedef -c -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" || true
[ -f "$tmp/de_DE.UTF-8/LC_NUMERIC" ] || { echo "localedef made no de_DE.UTF-8" >&2; exit 1; }
# A whole locale or none: another build may be making it at the same time.
mv -T "$tmp/de_DE.UTF-8" "$dir/de_DE.UTF-8" 2>/dev/null || [ -f "$dir/de_DE.UTF-8/LC_NUMERIC" ]
