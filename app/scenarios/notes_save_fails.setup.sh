# An own Nova whose notes file name is taken by a folder, so the notes can be neither read
# nor written.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
engine 8
name "Nova A"
MEK
mkdir "$1/mek/nva00usr.fil"
