# Own: a Nova and a Dire Wolf. Last game: two Timber Wolves and a Nova.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file drw00usr.mek
tons 100
name "My Dire Wolf"
file nva00usr.mek
tons 50
name "My Nova"
file nva00plr.mek
tons 50
name "Enemy Nova"
file tbr00plr.mek
tons 75
name "Enemy Timber A"
file tbr01plr.mek
tons 75
name "Enemy Timber B"
MEK
