# A settings file with the folder alone: the scan interval has no value. One clean
# last-game Nova.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00plr.mek
name "Enemy Nova"
MEK
