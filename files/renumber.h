// Renumbering of the player's own mechs: closes the gaps in each chassis' numbers.
#pragma once

#include <string>

#include "files/file_system.h"
#include "files/listings.h"
#include "files/pairs.h"

namespace qvn::files {

// One pass over filemy as it was last read (not read again first): the own mechs of each
// chassis get the numbers 00, 01, 02 ... in listing order, each notes file following its
// mech as one pair (files/pairs.h). Failed renames are skipped; a mech whose notes can't
// follow stays with them, notes of no mech under a number that a mech takes are set
// aside, and entries after a chassis' 100th keep their names. Ends by refreshing the
// three listings. A folder whose names can't be read is not renumbered.
void optimize(FileSystem& fs, const std::string& mekfolder, Listings& l);
// The same with the folder's names as an operation read them and kept them since.
void optimize(FileSystem& fs, const std::string& mekfolder, Listings& l, FolderNames& names);

}  // namespace qvn::files
