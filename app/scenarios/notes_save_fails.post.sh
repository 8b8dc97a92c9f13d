. "$(dirname "$0")/lib.sh"
# The folder is left as it was, and nothing else appeared.
listing "$1/mek"
listing "$1/mek/nva00usr.fil"
