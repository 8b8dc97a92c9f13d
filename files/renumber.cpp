// Renumbering of the player's own mechs.
#include "files/renumber.h"

#include "files/naming.h"

namespace qvn::files {

namespace {

// The pass; the folder's names are read at its first rename when not known yet, so a pass
// with nothing to do reads nothing. Without them no one can tell whose notes stand where,
// and nothing moves.
void pass(FileSystem& fs, const std::string& mekfolder, Listings& l, FolderNames& names,
          bool known) {
    int renumcounter = 0;
    std::string renumprev;
    const int renumcount = l.filemy.list_count();
    // One operation's renames: the folder is asked once, not at every rename.
    const RenameRun run(fs);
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
        if (!known && !(known = names.read(fs, mekfolder))) break;
        rename_pair(fs, mekfolder, names, renumfile, mech_to);
    }
    refresh_all(l);
}

}  // namespace

void optimize(FileSystem& fs, const std::string& mekfolder, Listings& l) {
    FolderNames names;
    pass(fs, mekfolder, l, names, false);
}

void optimize(FileSystem& fs, const std::string& mekfolder, Listings& l, FolderNames& names) {
    pass(fs, mekfolder, l, names, true);
}

}  // namespace qvn::files
