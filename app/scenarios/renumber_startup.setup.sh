# Own mechs of two chassis with gaps, notes files beside some, a last-game mech with a
# number to keep, names outside the scheme and a notes file without its mech.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file drw00usr.mek
name "Dire Wolf A"
file drw03usr.mek
name "Dire Wolf B"
file nva01usr.mek
name "Nova A"
file nva05usr.mek
name "Nova B"
file nva07usr.mek
name "Nova C"
file nva04plr.mek
name "Enemy Nova"
file nva100usr.mek
name "Three digits"
file nva3usr.mek
name "One digit"
MEK
cd "$1/mek"
printf 'drw03' > drw03usr.fil
printf 'nva05' > nva05usr.fil
printf 'nva07' > nva07usr.fil
printf 'nva04plr' > nva04plr.fil
printf 'orphan' > nva09usr.fil
