# Saved once, limits and alert step never set; a missile pause stored below 50; an interval
# and an SSRM limit that no bar can show (a damaged file).
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 2=100 5=200 10=30 11=1
