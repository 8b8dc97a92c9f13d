// The three hidden folder listings of the main window and the procedures that point them
// at the mek folder.
#pragma once

#include <string>

#include "files/file_list.h"

namespace qvn::files {

// References to the listings the main window owns: every own mech, every last-game mech,
// and the mechs of the current chassis (whose pattern only the chassis buttons set).
// Holds no state of its own; a listing reads the folder only when told to here.
struct Listings {
    FileList& filemy;
    FileList& fileenemy;
    FileList& File1;
};

// Point filemy at mekfolder with the own mechs' pattern and read it.
void loadmy(Listings& l, const std::string& mekfolder);
// Point fileenemy at mekfolder with the last-game mechs' pattern and read it.
void loadenemy(Listings& l, const std::string& mekfolder);
// Point File1 at mekfolder and read it; its pattern stays as it is. False when the folder
// can't be read.
bool loadfile1(Listings& l, const std::string& mekfolder);
// loadenemy, loadmy, loadfile1. A folder that can't be read leaves the listings empty, and
// false comes back.
bool dirset(Listings& l, const std::string& mekfolder);
// Read filemy, fileenemy and File1 again, in this order.
void refresh_all(Listings& l);

}  // namespace qvn::files
