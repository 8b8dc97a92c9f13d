# Nothing made the folder.
[ -e "$1/gone" ] && echo "gone exists" || echo "gone does not exist"
