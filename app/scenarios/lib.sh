#!/usr/bin/env bash
# Helpers the scenarios' set-up and post scripts source: the settings file, the mech files
# and a listing of a folder that prints the same on every machine.

# settings WORK FOLDER [RECORD=VALUE...]: writes WORK/program/QVN.fil with FOLDER in record 1
# and, for each RECORD=VALUE (2 to 12), a value record holding that integer; every other
# record holds no value.
settings() {
    local work=$1
    shift
    "$QVN_SETTINGS" "$work/program" "$@"
}

# meks FOLDER: the mech files of the description on standard input.
meks() {
    "$QVN_MKMEK" /dev/stdin "$1"
}

# listing FOLDER: one line per entry in name order, a file with its size, a folder with "/".
listing() {
    (cd "$1" && LC_ALL=C find . -mindepth 1 -maxdepth 1 \( -type d -printf '%f/\n' \) -o \
        -printf '%f %s\n' | LC_ALL=C sort)
}

# folder_record FILE FOLDER: the settings file's size and the text of its record 1, and
# whether its length field is the length of FOLDER.
folder_record() {
    python3 - "$1" "$2" <<'PY2'
import struct, sys
data = open(sys.argv[1], 'rb').read()
print('settings file', len(data), 'bytes')
length = struct.unpack_from('<H', data, 0)[0]
print('record 1:', data[2:2 + length].decode('latin-1'))
print('record 1 length', 'right' if length == len(sys.argv[2].encode()) else 'wrong: %d' % length)
PY2
}

# value_record FILE RECORD COUNT: COUNT bytes from the start of value record RECORD.
value_record() {
    echo "record $2:$(od -An -tx1 -j $((($2 - 1) * 1000)) -N "$3" "$1")"
}
