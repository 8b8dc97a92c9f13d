# Saved once, alert step 2, missile pause 50.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 3=2 10=50 11=1
