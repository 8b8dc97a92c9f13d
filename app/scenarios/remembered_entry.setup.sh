# Three own Novas in the mek folder.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "Nova A"
file nva01usr.mek
name "Nova B"
file nva02usr.mek
name "Nova C"
MEK
