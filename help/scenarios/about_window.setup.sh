# An empty mek folder.
. "$(dirname "$0")/lib.sh"
mkdir -p "$1/mek"
settings "$1" "$1/mek"
