. "$(dirname "$0")/lib.sh"
listing "$1/mek"
for n in 0 1 2 3 4; do echo "nva0${n}usr.fil: $(cat "$1/mek/nva0${n}usr.fil")"; done
