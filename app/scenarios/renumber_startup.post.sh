. "$(dirname "$0")/lib.sh"
listing "$1/mek"
# Each notes file beside the mech it belonged to.
for f in drw01usr nva01usr nva02usr; do echo "$f.fil: $(cat "$1/mek/$f.fil")"; done
