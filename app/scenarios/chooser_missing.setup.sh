# The settings name a folder that has gone, inside one that is still there.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek/gone/deeper"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
name "Nova A"
MEK
