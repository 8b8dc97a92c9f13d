. "$(dirname "$0")/lib.sh"
listing "$1/mek" | grep -v '^nva'
echo "own Novas: $(ls "$1/mek" | grep -c '^nva..usr.mek$')"
echo "drw01usr.xxx: $(cat "$1/mek/drw01usr.xxx/note")"
