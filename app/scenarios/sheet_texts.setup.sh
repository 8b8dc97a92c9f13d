# Own Novas for the sheet's texts: double heat sinks, an XL engine, a centre-torso engine,
# a heat sink code repeated across two mechs, missile launchers in slots and in weapons.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
engine 8
heatsinks 15
crits rtorso "Heat Sink #1" "Heat Sink #1"
name "double 15"
file nva01usr.mek
tons 50
engine 8
heatsinks 20
crits ltorso "Engine" "Heat Sink #4" "Heat Sink #4"
name "double 20, XL"
file nva02usr.mek
tons 50
engine 8
heatsinks 10
crits ctorso "Engine" "Engine" "Engine"
crits rtorso "Heat Sink #4" "Heat Sink #5"
name "single, standard engine"
file nva03usr.mek
tons 50
engine 8
crits rarm "Lrm-20 #1" "Lrm-20 #1" "Lrm-20 #1" "Lrm-20 #1"
crits larm "Ssrm-6 #1" "Ssrm-6 #1"
crits rtorso "Lrm-15 #1" "Lrm-15 #1"
weapon "Lrm-10 #1" "Ssrm-4 #1"
ammo "Lrm-10 Ammo #1"
name "missile boat"
file nva04usr.mek
tons 50
engine 8
crits head "Lrm-20 #2" "Lrm-15 #2"
name "fractions"
MEK
