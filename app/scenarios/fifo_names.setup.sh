# FIFOs that no program writes to, under the help file's name, the notes name of an own
# Nova and the name of a second own Nova.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
engine 8
name "Nova A"
MEK
mkfifo "$1/program/QVN.HLP" "$1/mek/nva00usr.fil" "$1/mek/nva01usr.mek"
