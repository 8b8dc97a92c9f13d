# What a move of Nova B before Nova D leaves when the program is killed in its shift: B and
# its notes under the move's temporary names, E shifted up with its notes still on the way.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
name "Nova A"
file nva01usr.xxx
tons 50
name "Nova B"
file nva02usr.mek
tons 50
name "Nova C"
file nva03usr.mek
tons 50
name "Nova D"
file nva05usr.mek
tons 50
name "Nova E"
MEK
cd "$1/mek"
printf 'notes of B' > nva01usr.yyy
printf 'notes of E' > 'nva04usr.mek~nva05usr.mek.notes'
