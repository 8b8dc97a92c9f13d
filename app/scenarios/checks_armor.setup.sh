# Own Novas (maxima: head 9, side torsos 24, centre torso 32, arms 16, legs 24): one with
# every location at its maximum, then one per location one point above it. Own Timber
# Wolves (side torsos 32): 20/12 on both sides, then 20/13 on the left.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
engine 8
armor head 9
armor rtorso 20/4
armor ctorso 20/12
armor ltorso 12/12
armor rarm 16
armor larm 16
armor rleg 24
armor lleg 24
name "at the maxima"
file nva01usr.mek
armor head 10
name "head 10"
file nva02usr.mek
armor ltorso 20/5
name "left torso 20/5"
file nva03usr.mek
armor rtorso 20/5
name "right torso 20/5"
file nva04usr.mek
armor ctorso 20/13
name "centre torso 20/13"
file nva05usr.mek
armor larm 17
name "left arm 17"
file nva06usr.mek
armor rarm 17
name "right arm 17"
file nva07usr.mek
armor lleg 25
name "left leg 25"
file nva08usr.mek
armor rleg 25
name "right leg 25"
file tbr00usr.mek
tons 75
armor ltorso 20/12
armor rtorso 20/12
name "20/12 both sides"
file tbr01usr.mek
tons 75
armor ltorso 20/13
armor rtorso 20/12
name "20/13 left"
MEK
