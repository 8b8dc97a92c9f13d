. "$(dirname "$0")/lib.sh"
listing "$1/program"
