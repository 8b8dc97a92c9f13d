// The file work of a move's completion.
#include "files/move.h"

#include <cctype>
#include <cstddef>

#include "files/naming.h"
#include "files/pairs.h"
#include "files/path.h"
#include "files/renumber.h"

namespace qvn::files {

namespace {

// The number in characters 4 and 5 of a file name: its leading digits, 0 when none.
int number_of(const std::string& file) {
    int n = 0;
    for (std::size_t i = kCodeLength; i < file.size() && i < kCodeLength + 2; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(file[i]))) break;
        n = n * 10 + (file[i] - '0');
    }
    return n;
}

// Puts the moved mech and its notes under stem, or else under the first number of the
// chassis that is free, so that nothing is left under a temporary name; the renumbering
// that follows closes any gap. False when no name could be had.
bool put_somewhere(FileSystem& fs, const std::string& mekfolder, FolderNames& names,
                   const std::string& temp, const std::string& code, const std::string& stem) {
    if (rename_pair(fs, mekfolder, names, temp, mek_of_stem(stem))) return true;
    for (int n = 0; n <= kLastNumber; ++n) {
        const std::string other = mekfilename(code, n, MekSet::My);
        if (other == mek_of_stem(stem) || names.has(other)) continue;
        if (rename_pair(fs, mekfolder, names, temp, other)) return true;
    }
    return false;
}

}  // namespace

std::string move_temp_mek(const std::string& mekfolder, const std::string& moveprefix) {
    return path_join(mekfolder, moveprefix + "usr.xxx");
}

std::string move_temp_fil(const std::string& mekfolder, const std::string& moveprefix) {
    return path_join(mekfolder, moveprefix + "usr.yyy");
}

MoveOutcome move_files(FileSystem& fs, const std::string& mekfolder, const std::string& moveprefix,
                       Listings& l, int selindex) {
    const std::string code(mekcode(moveprefix));
    const std::string own_stem = prefixstem(moveprefix, MekSet::My);
    const std::string own = mek_of_stem(own_stem);
    const std::string temp = path_name(move_temp_mek(mekfolder, moveprefix));
    FolderNames names;
    if (!names.read(fs, mekfolder)) return {MoveResult::NotMoved, false};
    const RenameRun renames(fs);
    // Notes left waiting under a pending name, or the mech under its temporary one.
    bool aside = false;
    const auto left_over = [&] { return aside || names.any_waiting(); };

    if (!rename_pair(fs, mekfolder, names, own, temp)) {
        return {left_over() ? MoveResult::Stranded : MoveResult::NotMoved, false};
    }
    aside = true;
    // Before anything shifted, a failure puts the mech back where it was.
    const auto undo = [&]() -> MoveOutcome {
        aside = !put_somewhere(fs, mekfolder, names, temp, code, own_stem);
        return {left_over() ? MoveResult::Stranded : MoveResult::NotMoved, false};
    };

    // filemy still lists the moved mech under its old name: its renames fail and its
    // number stays free.
    optimize(fs, mekfolder, l, names);

    // From the top down every name taken is free; File1 is not read again meanwhile.
    bool shifted = false;
    const int renumcount = l.File1.list_count();
    for (int renumpos = renumcount - 1; renumpos >= 0; --renumpos) {
        const std::string renumfile = l.File1.list(renumpos);
        const int renumold = number_of(renumfile);
        if (renumold < selindex) break;
        // A 100th number would take the mech out of every listing.
        const int next = renumold + 1;
        const std::string to = mekfilename(mekcode(renumfile), next, MekSet::My);
        if (next > kLastNumber || !rename_pair(fs, mekfolder, names, renumfile, to)) {
            if (!shifted) return undo();
            continue;  // the mech stays where it is, and its notes with it
        }
        shifted = true;
    }

    const std::string target = mekfilestem(code, selindex, MekSet::My);
    const bool placed = selindex >= 0 && selindex <= kLastNumber &&
                        rename_pair(fs, mekfolder, names, temp, mek_of_stem(target));
    if (!placed && !shifted) return undo();
    aside = !placed && !put_somewhere(fs, mekfolder, names, temp, code, target);
    if (left_over()) return {MoveResult::Stranded, true};
    return {placed ? MoveResult::Moved : MoveResult::Misplaced, true};
}

}  // namespace qvn::files
