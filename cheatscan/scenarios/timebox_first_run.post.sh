. "$(dirname "$0")/../../app/scenarios/lib.sh"
fil=$1/program/QVN.fil
# What Set wrote: the folder, the nine scan settings, no savedonce and no reset value yet.
listing "$1/program"
folder_record "$fil" /
for record in 2 3 4 5 6 7 8 9 10; do value_record "$fil" "$record" 4; done
value_record "$fil" 11 2
value_record "$fil" 12 2
