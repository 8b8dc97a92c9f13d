. "$(dirname "$0")/lib.sh"
# A notes file for the own Nova selected, none for a last-game mech.
listing "$1/mek"
