# Own Novas for the rename: one with 4 weapon and 2 ammunition entries, whose name field
# stands at 392; others with none (the field at 344); one cut short inside its name field;
# one too large for a mech file. The originals are kept aside for comparison.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
meks "$1/mek" <<'MEK'
file nva00usr.mek
tons 50
weapon 1 2 3 4
ammo 5 6
name "Nova Old"
file nva01usr.mek
tons 50
name "Nova 25"
file nva02usr.mek
tons 50
name "Nova 30"
file nva03usr.mek
tons 50
name "Nova blanks"
file nva04usr.mek
tons 50
name "Nova accents"
file nva05usr.mek
tons 50
name "Nova short"
size 352
file nva06usr.mek
tons 50
name "Nova large"
size 1200
file nva07usr.mek
tons 50
name "Nova kept"
MEK
mkdir "$1/orig"
cp "$1"/mek/*.mek "$1/orig/"
