# Last game: a clean Dire Wolf; three Novas, the second with seven head entries; a Timber
# Wolf with seven head entries too. Own: one Nova. Alert step 5, saved once.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 3=5 11=1
meks "$1/mek" <<'MEK'
file drw00plr.mek
name "Clean Wolf"
file nva00plr.mek
name "Clean Nova"
file nva01plr.mek
crits head "Life Support" "Sensors" "Cockpit" "Sensors" "Life Support" "Gyro" "Gyro"
name "Head Seven"
file nva02plr.mek
name "Nova After"
file tbr00plr.mek
crits head "Life Support" "Sensors" "Cockpit" "Sensors" "Life Support" "Gyro" "Gyro"
name "Timber Seven"
file nva00usr.mek
name "My Nova"
MEK
