# Last game: a clean Dire Wolf, then a Jenner whose file name is in capitals with an engine
# factor of 12 (a Jenner's limit is 11), and a clean Jenner that lets its button show.
# Saved once, alert step 0.
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 3=0 11=1
meks "$1/mek" <<'MEK'
file drw00plr.mek
tons 100
engine 4
name "Clean Wolf"
file JNR00PLR.MEK
tons 35
engine 12
name "Capital Jenner"
file jnr01plr.mek
tons 35
engine 11
name "Clean Jenner"
MEK
