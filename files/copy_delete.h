// The file work of Copy and Delete: a last-game mech taken into the own set, a mech deleted
// with its notes, and in neither case notes left where a mech would take them as its own.
#pragma once

#include <string>

#include "files/file_system.h"

namespace qvn::files {

// The name Copy gives a last-game mech: its chassis code & "99usr.mek", the place the
// renumbering then moves down to the next free number.
std::string copy_name(const std::string& file);

// Renames the last-game mech file (a name in mekfolder) to copy_name. Notes under that
// stem with no mech there are set aside first, so the mech doesn't take them over. False,
// with the mech where it was, when the name is taken or a rename fails.
bool copy_mech(FileSystem& fs, const std::string& mekfolder, const std::string& file);

enum class DeleteResult {
    Deleted,     // the mech and its notes are gone (or it had none)
    NotesAside,  // the mech is gone; its notes could not be deleted and were set aside
    NotesLeft,   // the mech is gone; its notes could be neither deleted nor set aside
    NotDeleted,  // the mech file could not be deleted: it and its notes are untouched
};

// Deletes the mech file (a name in mekfolder), then its notes file. Notes that can't be
// deleted are set aside, since no mech stands under their stem any more.
DeleteResult delete_mech(FileSystem& fs, const std::string& mekfolder, const std::string& file);

}  // namespace qvn::files
