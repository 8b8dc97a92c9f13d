// The file work of Copy and Delete.
#include "files/copy_delete.h"

#include "files/naming.h"
#include "files/pairs.h"
#include "files/path.h"

namespace qvn::files {

std::string copy_name(const std::string& file) {
    return mekfilename(mekcode(file), kLastNumber, MekSet::My);
}

bool copy_mech(FileSystem& fs, const std::string& mekfolder, const std::string& file) {
    const std::string to = copy_name(file);
    FolderNames names;
    if (!names.read(fs, mekfolder)) return false;
    if (names.has(to)) return false;
    // No mech stands under the new stem, so notes there are nobody's. The mech brings no
    // notes: the program keeps none for the last game's mechs.
    if (const std::string* orphan = names.find(notes_name(to))) {
        if (set_aside(fs, mekfolder, names, *orphan).empty()) return false;
    }
    return static_cast<bool>(fs.rename(path_join(mekfolder, file), path_join(mekfolder, to)));
}

DeleteResult delete_mech(FileSystem& fs, const std::string& mekfolder, const std::string& file) {
    if (!fs.remove(path_join(mekfolder, file))) return DeleteResult::NotDeleted;
    const std::string notes = notes_name(file);
    if (fs.remove(path_join(mekfolder, notes))) return DeleteResult::Deleted;
    FolderNames names;
    if (!names.read(fs, mekfolder)) return DeleteResult::NotesLeft;
    const std::string* left = names.find(notes);
    if (left == nullptr) return DeleteResult::Deleted;  // it had none: the usual case
    if (*left != notes && fs.remove(path_join(mekfolder, *left))) return DeleteResult::Deleted;
    return set_aside(fs, mekfolder, names, *left).empty() ? DeleteResult::NotesLeft
                                                          : DeleteResult::NotesAside;
}

}  // namespace qvn::files
