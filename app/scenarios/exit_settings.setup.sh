# A settings file that holds only the folder, and one own Nova.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
name "Nova A"
MEK
