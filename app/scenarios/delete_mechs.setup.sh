# Four own Novas with notes files, and one last-game Timber Wolf.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
name "Nova A"
file nva01usr.mek
tons 50
name "Nova B"
file nva02usr.mek
tons 50
name "Nova C"
file nva03usr.mek
tons 50
name "Nova D"
file tbr03plr.mek
tons 75
name "Enemy Wolf"
MEK
cd "$1/mek"
for n in 0 1 2 3; do printf 'notes %s' "$n" > "nva0${n}usr.fil"; done
