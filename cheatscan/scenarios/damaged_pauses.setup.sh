# A damaged settings file: alert step and missile pause 32767, the LRM alert on at a limit of
# 10, saved once. Last game: a Nova with seven head entries and 20 LRM points.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 3=32767 4=10 7=1 10=32767 11=1
meks "$1/mek" <<'MEK'
file nva00plr.mek
crits head "Life Support" "Sensors" "Cockpit" "Sensors" "Life Support" "Gyro" "Gyro"
crits ltorso "Lrm-10 #1" "Lrm-10 #1"
name "Head Seven"
MEK
