// Putting right the file work that was stopped half-way (the program killed, the machine
// switched off): run before the folder work, so that a start finds every mech listed and
// every notes file beside its own mech. Reads only the names that unfinished work leaves.
#pragma once

#include <string>
#include <vector>

#include "files/file_system.h"

namespace qvn::files {

// Looks in mekfolder for what only an unfinished renumbering or move leaves behind, and
// puts each file where it belongs:
// - notes waiting under a pending name (files/pairs.h) join their mech, wherever the
//   mech is now; when that can't be told, they are set aside;
// - a mech under a move's temporary name goes back to its place in its chassis' list,
//   with its notes, so the move is undone; a move stopped after its placement needs only
//   the renumbering that follows at every start to be finished;
// - temporary notes with no mech are set aside.
// Nothing else is touched. One line per file for the user, saying what was found and
// done; none when there was nothing to do.
std::vector<std::string> repair_folder(FileSystem& fs, const std::string& mekfolder);

}  // namespace qvn::files
