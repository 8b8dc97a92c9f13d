# Five own Novas, A to E, numbered 00 to 04, each with a notes file naming its mech, and an
# own Dire Wolf and a last-game Nova that no move may touch.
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
file nva04usr.mek
tons 50
name "Nova E"
file drw00usr.mek
tons 100
name "Dire Wolf"
file nva00plr.mek
tons 50
name "Enemy Nova"
MEK
cd "$1/mek"
for m in A B C D E; do
    n=$(( $(printf '%d' "'$m") - 65 ))
    printf 'notes of %s' "$m" > "nva0${n}usr.fil"
done
