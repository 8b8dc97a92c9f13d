# Two own Novas and a last-game Nova numbered 02; two last-game Timber Wolves; a hundred
# own Warhammers and a last-game one, for which the number 99 is taken.
. "$(dirname "$0")/lib.sh"
settings "$1" "$1/mek"
{
    printf 'file nva00usr.mek\ntons 50\nname "Nova A"\nfile nva01usr.mek\ntons 50\nname "Nova B"\n'
    printf 'file nva02plr.mek\ntons 50\nname "Enemy Nova"\n'
    printf 'file tbr03plr.mek\ntons 75\nname "Enemy Wolf C"\nfile tbr05plr.mek\ntons 75\nname "Enemy Wolf E"\n'
    for n in $(seq -w 0 99); do printf 'file whm%susr.mek\ntons 80\nname "Hammer %s"\n' "$n" "$n"; done
    printf 'file whm04plr.mek\ntons 80\nname "Enemy Hammer"\n'
} | meks "$1/mek"
