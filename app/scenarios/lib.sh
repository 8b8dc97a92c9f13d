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

# mechs FOLDER: one line per file in name order: a mech file with the name in its name
# field, a notes file with its text up to the blanks that fill it, anything else with "/"
# for a folder or its size.
mechs() {
    python3 - "$1" <<'PY3'
import os, sys
folder = sys.argv[1]
for name in sorted(os.listdir(folder)):
    path = os.path.join(folder, name)
    if os.path.isdir(path):
        print(name + '/')
        continue
    data = open(path, 'rb').read()
    lower = name.lower()
    if lower.endswith('.mek') and len(data) > 20:
        at = 344 + 8 * (data[16] + data[20])
        print(name, repr(data[at:at + 25].split(b'\0')[0].decode('latin-1')))
    elif lower.endswith('.fil'):
        print(name, 'notes', repr(data[:1000].rstrip(b' \0').decode('latin-1')))
    else:
        print(name, len(data))
PY3
}
