# A settings file from an earlier run: a scan interval of 4, closed normally once, the
# reset box ticked; one own Nova.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek" 2=4 11=1 12=1
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "Nova A"
MEK
