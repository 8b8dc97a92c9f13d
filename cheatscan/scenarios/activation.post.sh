. "$(dirname "$0")/../../app/scenarios/lib.sh"
# The own mech stays; the last game's are gone.
listing "$1/mek"
