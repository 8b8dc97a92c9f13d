# Last game: one clean Nova. Aside, a Nova with seven head entries that the game writes
# later. Scan every 15 s, alert step 0, saved once.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 2=1 3=0 11=1
meks "$1/mek" <<'MEK'
file nva00plr.mek
name "Clean Nova"
MEK
meks "$1/later" <<'MEK'
file nva01plr.mek
crits head "Life Support" "Sensors" "Cockpit" "Sensors" "Life Support" "Gyro" "Gyro"
name "Head Seven"
MEK
