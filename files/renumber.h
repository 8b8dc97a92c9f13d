// Renumbering of the player's own mechs: closes the gaps in each chassis' numbers.
#pragma once

#include <string>

#include "files/file_system.h"
#include "files/listings.h"

namespace qvn::files {

// One pass over filemy as it was last read (not read again first): the own mechs of each
// chassis get the numbers 00, 01, 02 ... in listing order, each notes file following its
// mech. Failed renames are skipped; a mech whose rename failed keeps its notes file, and
// entries after a chassis' 100th keep their names. Ends by refreshing the three listings.
void optimize(FileSystem& fs, const std::string& mekfolder, Listings& l);

}  // namespace qvn::files
