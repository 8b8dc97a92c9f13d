. "$(dirname "$0")/lib.sh"
# The first folder as it was; the program's folder renumbered; the settings file naming
# the work folder.
listing "$1/mek"
listing "$1/program"
folder_record "$1/program/QVN.fil" "$1"
