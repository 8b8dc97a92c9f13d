# An empty mek folder: only the places matter here.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
mkdir -p "$1/mek"
