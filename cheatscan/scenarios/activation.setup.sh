# Own: a Nova. Last game: a clean Dire Wolf and a clean Nova. The reset box unticked.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 12=0
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "My Nova"
file drw00plr.mek
name "Enemy Wolf"
file nva00plr.mek
name "Enemy Nova"
MEK
