# An own Nova over the tonnage, then an own Nova file that is empty. In the last game's set
# a clean Nova and two files whose names begin with the code in capitals: one with armour
# and an engine factor far above a Nova's, one a ton over a Nova's tonnage.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 51
engine 8
armor head 7
crits head "Cockpit"
name "Heavy Nova"
file nva01usr.mek
size 0
file nva01plr.mek
tons 50
engine 8
armor head 9
name "Enemy Nova"
file NVA03plr.mek
tons 50
engine 20
armor head 200
armor ctorso 200/200
armor larm 200
name "Capital armour"
file NVA04plr.mek
tons 51
engine 8
name "Capital tons"
MEK
