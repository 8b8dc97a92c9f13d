# Three own Novas, the second with a name that reads as empty (its last printable byte is
# above 126), and two own Dire Wolves.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file drw00usr.mek
tons 100
name "Dire Wolf Prime"
file drw01usr.mek
tons 100
name "Dire Wolf A"
file nva00usr.mek
tons 50
name "Nova Prime"
file nva01usr.mek
tons 50
name "Nova \xE9"
file nva02usr.mek
tons 50
name "Nova C"
MEK
