# Nova B was deleted by another program and left its notes behind; Nova C has notes of its
# own, Nova D has none.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
name "Nova A"
file nva02usr.mek
tons 50
name "Nova C"
file nva03usr.mek
tons 50
name "Nova D"
MEK
cd "$1/mek"
printf 'notes of B' > nva01usr.fil
printf 'notes of C' > nva02usr.fil
