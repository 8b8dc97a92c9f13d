# Three own Novas A to C, each with its notes; a Nova in the last game.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "Nova A"
file nva01usr.mek
name "Nova B"
file nva02usr.mek
name "Nova C"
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
file nva05plr.mek
name "Enemy Nova"
MEK
# Nova B once more, for the script to put back.
mkdir "$1/spare"
cp "$1/mek/nva01usr.mek" "$1/spare/"
