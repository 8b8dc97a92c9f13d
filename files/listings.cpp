// The three hidden folder listings and the procedures that point them at the mek folder.
#include "files/listings.h"

#include "files/naming.h"

namespace qvn::files {

// Setting the folder or the pattern reads the folder, so no refresh is needed after them.
// A folder that can't be read gives an empty listing; the caller goes on as with an
// empty folder, so the user can still choose another one.

void loadmy(Listings& l, const std::string& mekfolder) {
    l.filemy.set_path(mekfolder);
    l.filemy.set_pattern(kMyPattern);
}

void loadenemy(Listings& l, const std::string& mekfolder) {
    l.fileenemy.set_path(mekfolder);
    l.fileenemy.set_pattern(kEnemyPattern);
}

bool loadfile1(Listings& l, const std::string& mekfolder) {
    return l.File1.set_path(mekfolder);
}

bool dirset(Listings& l, const std::string& mekfolder) {
    loadenemy(l, mekfolder);
    loadmy(l, mekfolder);
    return loadfile1(l, mekfolder);
}

void refresh_all(Listings& l) {
    l.filemy.refresh();
    l.fileenemy.refresh();
    l.File1.refresh();
}

}  // namespace qvn::files
