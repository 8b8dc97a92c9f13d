# Two own Novas in the mek folder; in the program's folder three own Novas with gaps in
# their numbers and a last-game one.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
name "Nova A"
file nva01usr.mek
tons 50
name "Nova B"
MEK
meks "$1/program" <<'MEK'
file nva00usr.mek
tons 50
name "Far Nova A"
file nva02usr.mek
tons 50
name "Far Nova B"
file nva05usr.mek
tons 50
name "Far Nova C"
file tbr01plr.mek
tons 75
name "Far Enemy"
MEK
