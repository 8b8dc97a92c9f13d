# Own Novas with a gap in their numbering and a Dire Wolf; a Timber Wolf of the last game
# only; a notes file that follows its mech.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file drw00usr.mek
tons 100
name "Dire Wolf Prime"
file nva00usr.mek
tons 50
name "Nova Prime"
file nva02usr.mek
tons 50
name "Nova B"
file tbr00plr.mek
tons 75
name "Enemy Timber Wolf"
MEK
printf 'notes of nva02' > "$1/mek/nva02usr.fil"
