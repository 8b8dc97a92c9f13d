# Four own Novas A to D, each with its notes.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "Nova A"
file nva01usr.mek
name "Nova B"
file nva02usr.mek
name "Nova C"
file nva03usr.mek
name "Nova D"
file nva00usr.fil
fill 0 1000 32
byte 0 "notes of A"
size 1000
file nva01usr.fil
fill 0 1000 32
byte 0 "notes of B"
size 1000
file nva02usr.fil
fill 0 1000 32
byte 0 "notes of C"
size 1000
file nva03usr.fil
fill 0 1000 32
byte 0 "notes of D"
size 1000
MEK
