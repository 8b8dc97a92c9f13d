. "$(dirname "$0")/lib.sh"
mek=$1/mek
# distinct FILE SKIP: the distinct byte values of FILE from byte SKIP on.
distinct() { od -An -tx1 -v -j "$2" "$1" | tr -s ' \n' '\n' | grep . | sort -u | xargs; }
listing "$mek"
# Saved: the text in Windows-1252 with CR LF, then blanks to byte 999.
od -An -tx1 -N 30 "$mek/nva00usr.fil"
echo "nva00usr.fil bytes 30 to 999: $(distinct "$mek/nva00usr.fil" 30)"
# Cleared: 1000 blanks.
echo "nva01usr.fil bytes 0 to 999: $(distinct "$mek/nva01usr.fil" 0)"
