# Run with the German locale, whose numbers have a decimal comma: the shell's own numbers
# show the locale is really there. The LRM limit 7 with its switch on, the other two off,
# missile pause 100, saved once. Last game: a Nova of 7.5 LRM points with double heat sinks.
if [ "$(printf '%.1f' 0)" != "0,0" ]; then
    echo "the comma locale is not in use (LC_ALL=${LC_ALL:-} LOCPATH=${LOCPATH:-})" >&2
    exit 1
fi
. "$(dirname "$0")/../../app/scenarios/lib.sh"
settings "$1" "$1/mek" 2=1 4=7 7=1 8=0 9=0 10=100 11=1
meks "$1/mek" <<'MEK'
file nva00plr.mek
heatsinks 11
crits ltorso "Lrm-15 #1" "Heat Sink #1" "Heat Sink #1"
name "Seven And A Half"
MEK
