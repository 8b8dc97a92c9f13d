# A hundred own Novas, 00 to 99; two own Dire Wolves, with a temporary name left over from
# an earlier move beside the second: a folder, which no start takes back as a mech.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
{
    for n in $(seq -w 0 99); do printf 'file nva%susr.mek\ntons 50\nname "Nova %s"\n' "$n" "$n"; done
    printf 'file drw00usr.mek\ntons 100\nname "Wolf A"\n'
    printf 'file drw01usr.mek\ntons 100\nname "Wolf B"\n'
} | meks "$1/mek"
mkdir "$1/mek/drw01usr.xxx"
printf 'left over' > "$1/mek/drw01usr.xxx/note"
