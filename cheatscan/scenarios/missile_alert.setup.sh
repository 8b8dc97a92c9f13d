# Limits: 3 racks, 20 LRM points, 8 SSRM points, all three switches on, missile pause 100,
# saved once. Last game: a Nova at every limit exactly, one with 4 racks and 25 LRM points,
# a clean Nova after it, and a Timber Wolf far over every limit.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 4=20 5=8 6=3 7=1 8=1 9=1 10=100 11=1
meks "$1/mek" <<'MEK'
file nva00plr.mek
crits ltorso "Lrm-10 #1" "Lrm-10 #1"
crits rtorso "Ssrm-4 #1"
name "At The Limits"
file nva01plr.mek
crits ltorso "Lrm-10 #1" "Lrm-10 #1" "Lrm-5 #1"
crits rtorso "Ssrm-4 #1"
name "Over Two"
file nva02plr.mek
name "Clean After"
file tbr00plr.mek
crits ltorso "Lrm-10 #1" "Lrm-10 #1" "Lrm-10 #1" "Lrm-10 #1"
crits rtorso "Ssrm-4 #1" "Ssrm-4 #1"
name "Over All"
MEK
