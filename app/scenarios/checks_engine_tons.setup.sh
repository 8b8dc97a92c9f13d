# Own Novas (50 tons, engine factor at most 8): one at every limit, then the engine factor,
# the jump jets and the tonnage one above.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
engine 8
jumpjets 8
name "at the limits"
file nva01usr.mek
tons 50
engine 9
jumpjets 0
name "factor 9"
file nva02usr.mek
tons 50
engine 8
jumpjets 9
name "jump jets 9"
file nva03usr.mek
tons 51
engine 8
jumpjets 0
name "51 tons"
MEK
