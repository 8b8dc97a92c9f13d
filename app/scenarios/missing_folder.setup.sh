# Settings that name a mek folder which is no longer there.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/gone"
