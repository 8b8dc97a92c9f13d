// The file work of a move's completion: the moved mech aside under temporary names, the
// renumbering, the shift of the mechs at and above the clicked place, and the placement.
#pragma once

#include <string>

#include "files/file_system.h"
#include "files/listings.h"

namespace qvn::files {

// The temporary names of the moved mech and of its notes file while a move completes.
// Neither matches the pattern of any listing.
std::string move_temp_mek(const std::string& mekfolder, const std::string& moveprefix);
std::string move_temp_fil(const std::string& mekfolder, const std::string& moveprefix);

enum class MoveResult {
    Moved,      // the mech stands at the clicked place
    NotMoved,   // undone: the mech and its notes are back under their own names
    Misplaced,  // the others shifted, but the mech took the first free number it could
    Stranded,   // a rename back failed too: the mech or its notes keep a temporary name
};

struct MoveOutcome {
    MoveResult result = MoveResult::NotMoved;
    // The completion goes on with its renumbering and listing; false when it ends as a
    // cancelled move does.
    bool completed = false;
};

// The own mech moveprefix & "usr.mek" (chassis code and number) moves before entry
// selindex of File1 as it was listed with the mech in it. Renames it and its notes file to
// the temporary names, renumbers (optimize) on filemy as last read, walks File1 from the
// top down to selindex shifting each mech and its notes file up one number, and puts the
// mech and its notes under number selindex, each mech and its notes as one pair
// (files/pairs.h). A shifted mech whose rename fails stays with its notes; a failure
// before anything shifted is undone. No shift ever gives a number above 99.
MoveOutcome move_files(FileSystem& fs, const std::string& mekfolder, const std::string& moveprefix,
                       Listings& l, int selindex);

}  // namespace qvn::files
