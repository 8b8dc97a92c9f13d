// The file work of a move's completion.
#include "files/move.h"

#include <cctype>
#include <cstddef>

#include "files/naming.h"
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

enum class Place { Placed, Untouched, Split };

// The moved mech and its notes from their temporary names to stem, both or neither: when
// the notes can't follow, the mech is taken back. Split when even that fails.
Place place(FileSystem& fs, const std::string& mekfolder, const std::string& temp_mek,
            const std::string& temp_fil, const std::string& stem) {
    const std::string mek = path_join(mekfolder, mek_of_stem(stem));
    if (!fs.rename(temp_mek, mek)) return Place::Untouched;
    if (fs.rename(temp_fil, path_join(mekfolder, notes_name(stem)))) return Place::Placed;
    return fs.rename(mek, temp_mek) ? Place::Untouched : Place::Split;
}

// Puts the moved mech and its notes under stem, or else under the first number of the
// chassis whose two names are free, so that nothing is left under a temporary name; the
// renumbering that follows closes any gap. False when no name could be had.
bool put_somewhere(FileSystem& fs, const std::string& mekfolder, const std::string& temp_mek,
                   const std::string& temp_fil, const std::string& code, const std::string& stem) {
    Place p = place(fs, mekfolder, temp_mek, temp_fil, stem);
    for (int n = 0; n <= kLastNumber && p == Place::Untouched; ++n) {
        const std::string other = mekfilestem(code, n, MekSet::My);
        if (other != stem) p = place(fs, mekfolder, temp_mek, temp_fil, other);
    }
    return p == Place::Placed;
}

}  // namespace

std::string move_temp_mek(const std::string& mekfolder, const std::string& moveprefix) {
    return path_join(mekfolder, prefixstem(moveprefix, MekSet::My) + ".xxx");
}

std::string move_temp_fil(const std::string& mekfolder, const std::string& moveprefix) {
    return path_join(mekfolder, prefixstem(moveprefix, MekSet::My) + ".yyy");
}

MoveOutcome move_files(FileSystem& fs, const std::string& mekfolder, const std::string& moveprefix,
                       Listings& l, int selindex) {
    const std::string code(mekcode(moveprefix));
    const std::string own_stem = prefixstem(moveprefix, MekSet::My);
    const std::string own_mek = path_join(mekfolder, mek_of_stem(own_stem));
    const std::string temp_mek = move_temp_mek(mekfolder, moveprefix);
    const std::string temp_fil = move_temp_fil(mekfolder, moveprefix);

    if (!fs.rename(own_mek, temp_mek)) return {MoveResult::NotMoved, false};
    if (!fs.rename(path_join(mekfolder, notes_name(own_stem)), temp_fil)) {
        if (fs.rename(temp_mek, own_mek)) return {MoveResult::NotMoved, false};
        return {MoveResult::Stranded, false};
    }
    // Before anything shifted, a failure puts the mech back where it was.
    const auto undo = [&]() -> MoveOutcome {
        if (put_somewhere(fs, mekfolder, temp_mek, temp_fil, code, own_stem)) {
            return {MoveResult::NotMoved, false};
        }
        return {MoveResult::Stranded, false};
    };

    // filemy still lists the moved mech under its old name: its renames fail and its
    // number stays free.
    optimize(fs, mekfolder, l);

    // From the top down every name taken is free; File1 is not read again meanwhile.
    bool shifted = false;
    const int renumcount = l.File1.list_count();
    for (int renumpos = renumcount - 1; renumpos >= 0; --renumpos) {
        const std::string renumfile = l.File1.list(renumpos);
        const int renumold = number_of(renumfile);
        if (renumold < selindex) break;
        // A 100th number would take the mech out of every listing.
        const int next = renumold + 1;
        const std::string stem = mekfilestem(mekcode(renumfile), next, MekSet::My);
        const bool renamed =
            next <= kLastNumber &&
            fs.rename(path_join(mekfolder, renumfile), path_join(mekfolder, mek_of_stem(stem)));
        if (!renamed) {
            if (!shifted) return undo();
            continue;  // the mech stays where it is, and its notes with it
        }
        shifted = true;
        fs.rename(path_join(mekfolder, notes_name(renumfile)),
                  path_join(mekfolder, notes_name(stem)));
    }

    const std::string target = mekfilestem(code, selindex, MekSet::My);
    const Place placed = selindex >= 0 && selindex <= kLastNumber
                             ? place(fs, mekfolder, temp_mek, temp_fil, target)
                             : Place::Untouched;
    if (placed == Place::Placed) return {MoveResult::Moved, true};
    if (placed == Place::Split) return {MoveResult::Stranded, shifted};
    if (!shifted) return undo();
    if (put_somewhere(fs, mekfolder, temp_mek, temp_fil, code, target)) {
        return {MoveResult::Misplaced, true};
    }
    return {MoveResult::Stranded, true};
}

}  // namespace qvn::files
