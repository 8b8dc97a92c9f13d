. "$(dirname "$0")/lib.sh"
fil=$1/program/QVN.fil
# Only the settings file in the program's folder: nothing left under another name.
listing "$1/program"
folder_record "$fil" "$1/mek"
for record in 2 3 4 5 6 7 8 9 10; do value_record "$fil" "$record" 2; done
value_record "$fil" 11 4
value_record "$fil" 12 4
