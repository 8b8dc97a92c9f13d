. "$(dirname "$0")/lib.sh"
# The FIFOs are left as they were, and nothing else appeared.
listing "$1/mek"
find "$1" -type p -printf '%P\n' | LC_ALL=C sort
