. "$(dirname "$0")/lib.sh"
listing "$1/mek" | grep -v '^whm..usr'
echo "own Warhammers: $(ls "$1/mek" | grep -c '^whm..usr.mek$')"
