# Two own Novas; the first has notes saved before.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "Nova A"
file nva01usr.mek
name "Nova B"
file nva00usr.fil
fill 0 1000 32
byte 0 "saved before"
size 1000
MEK
