# Last game: one Nova with seven head entries. Alert step 0, saved once.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 3=0 11=1
meks "$1/mek" <<'MEK'
file nva00plr.mek
crits head "Life Support" "Sensors" "Cockpit" "Sensors" "Life Support" "Gyro" "Gyro"
name "Head Seven"
MEK
