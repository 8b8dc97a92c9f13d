#!/usr/bin/env bash
# Helpers of the help's set-up scripts: the shell's own, and a small help file.
. "$(dirname "${BASH_SOURCE[0]}")/../../app/scenarios/lib.sh"

# helpfile WORK: a help file of three topics in the program's folder.
helpfile() {
    cat >"$1/program/QVN.HLP" <<'HLP'
QVNHELP 1
= Start
* welcome; start
Quorvane starts
with the splash.
= Renumbering
* renumbering; numbering; gaps
Gaps close.
- at start-up
- after a move
= Moving
* move; Cancel
Move, then click.
HLP
}
