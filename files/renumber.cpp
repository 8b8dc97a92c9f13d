// Renumbering of the player's own mechs.
#include "files/renumber.h"

#include "files/naming.h"
#include "files/path.h"

namespace qvn::files {

void optimize(FileSystem& fs, const std::string& mekfolder, Listings& l) {
    int renumcounter = 0;
    std::string renumprev;
    const int renumcount = l.filemy.list_count();
    for (int renumpos = 0; renumpos < renumcount; ++renumpos) {
        const std::string renumfile = l.filemy.list(renumpos);
        const std::string renumcode(mekcode(renumfile));
        // Exact: letter case counts.
        renumcounter = renumcode == renumprev ? renumcounter + 1 : 0;
        renumprev = renumcode;
        // A 101st entry has no name that any listing would show, so it keeps the one it has.
        if (renumcounter > kLastNumber) continue;

        const std::string mech_to = mekfilename(renumcode, renumcounter, MekSet::My);
        // A mech that already bears its number keeps it, and so does its notes file.
        if (renumfile == mech_to) continue;
        // A mech that stays where it is keeps its notes, so they never part from it.
        if (!fs.rename(path_join(mekfolder, renumfile), path_join(mekfolder, mech_to))) continue;
        fs.rename(path_join(mekfolder, notes_name(renumfile)),
                  path_join(mekfolder, notes_name(mech_to)));
    }
    refresh_all(l);
}

}  // namespace qvn::files
