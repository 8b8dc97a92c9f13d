# Saved once; the rack switch on with no rack limit; the LRM switch off, the SSRM switch
# without a value. Last game: two Firemoths of exactly 1 rack (one with 12 SSRM points, one
# with 20 LRM points) and a Nova of 1.5 racks with 10 LRM and 12 SSRM points.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 7=0 9=1 11=1
meks "$1/mek" <<'MEK'
file frm00plr.mek
crits ltorso "Ssrm-6 #1" "Ssrm-6 #1"
name "Streak Moth"
file frm01plr.mek
crits ltorso "Lrm-20 #1" "Lrm-20 #1" "Lrm-20 #1" "Lrm-20 #1"
name "Lrm Moth"
file nva00plr.mek
crits ltorso "Ssrm-6 #1" "Ssrm-6 #1"
crits rtorso "Lrm-20 #1" "Lrm-20 #1"
name "Mixed Nova"
MEK
