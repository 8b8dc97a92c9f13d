# Two own Novas; the notes of the first were saved under a name in capitals elsewhere.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "Nova A"
file nva01usr.mek
name "Nova B"
file NVA00USR.FIL
fill 0 1000 32
byte 0 "saved before"
size 1000
MEK
