# Every file left in the work folder with its text.
cd "$1"
for f in $(find . -name '*.txt' | LC_ALL=C sort); do echo "$f: $(cat "$f")"; done
