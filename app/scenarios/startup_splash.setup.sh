# One own Nova in a mek folder of the work folder.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
engine 8
name "Nova Prime"
MEK
