# Per file: its size before and after, the range of bytes that changed, and the 25 bytes
# of its name field as far as the file holds them.
python3 - "$1" <<'PY'
import os, sys
work = sys.argv[1]
for n in range(8):
    name = 'nva%02dusr.mek' % n
    old = open(os.path.join(work, 'orig', name), 'rb').read()
    new = open(os.path.join(work, 'mek', name), 'rb').read()
    changed = [i for i in range(min(len(old), len(new))) if old[i] != new[i]]
    span = '%d..%d' % (changed[0], changed[-1]) if changed else 'none'
    at = 344 + 8 * (new[16] + new[20])
    print(name, len(old), len(new), 'changed', span)
    print('  field at', at, ':', ' '.join(str(b) for b in new[at:at + 25]))
PY
