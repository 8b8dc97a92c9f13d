. "$(dirname "$0")/lib.sh"
mechs "$1/mek"
