# Own Novas: a clean one with six entries in the head and each leg and twelve in every
# torso and arm, then one with seven in the head, the left leg, the right leg.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
engine 8
crits head "Life Support" "Sensors" "Cockpit" "Sensors" "Life Support" "Gyro"
crits rtorso 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800
crits ctorso 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800
crits ltorso 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800
crits rarm 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800
crits larm 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800 5800
crits rleg "Hip #1" "Upper Leg Actuator #1" "Lower Leg Acuater #1" "Foot Actuator #1" 5800 5800
crits lleg "Hip #1" "Upper Leg Actuator #1" "Lower Leg Acuater #1" "Foot Actuator #1" 5800 5800
name "six and twelve"
file nva01usr.mek
tons 50
engine 8
crits head "Life Support" "Sensors" "Cockpit" "Sensors" "Life Support" "Gyro" "Gyro"
name "head seven"
file nva02usr.mek
tons 50
engine 8
crits lleg 5800 5800 5800 5800 5800 5800 5800
name "left leg seven"
file nva03usr.mek
tons 50
engine 8
crits rleg 5800 5800 5800 5800 5800 5800 5800
name "right leg seven"
MEK
