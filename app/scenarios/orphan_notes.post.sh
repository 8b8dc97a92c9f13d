. "$(dirname "$0")/lib.sh"
listing "$1/mek"
for f in nva01usr.fil nva01usr.orphan.fil; do echo "$f: $(cut -c1-10 "$1/mek/$f")"; done
echo "nva02usr.fil: $(cut -c1-10 "$1/mek/nva02usr.fil")"
