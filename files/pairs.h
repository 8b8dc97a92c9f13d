// A mech file and its notes file renamed as one pair, and notes that belong to no mech set
// aside, so that notes never part from their mech nor land beside another one: not when a
// rename fails, and not when the program is stopped between two renames.
//
// The notes travel first, under a pending name that says which mech they belong to and
// where it is going; the next start reads it (files/repair.h). Nothing here reads or
// writes a notes file's text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/file_system.h"

namespace qvn::files {

// The file names of one folder, read once and kept up to date by the renames of this
// file, so that an operation knows which notes files stand where without reading the
// folder at every step. Names are looked up without regard to letter case, as the
// no-replace rename compares them.
class FolderNames {
public:
    // Reads every file name of folder; false, knowing nothing, when it can't be read.
    bool read(FileSystem& fs, const std::string& folder);

    // The name as it stands on disk of the file called name in any letter case; nullptr
    // when there is none.
    const std::string* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Every name, in ascending order, case ignored.
    std::vector<std::string> all() const;
    // Whether any name passes test, asked in no order.
    template <class Test>
    bool any_of(Test test) const {
        for (const auto& [key, name] : names_) {
            if (test(name)) return true;
        }
        return false;
    }

    void renamed(const std::string& from, const std::string& to);
    // The notes of the mech whose notes would be called notes wait under pending: the
    // renames that follow move them with their mech.
    void waiting(const std::string& notes, const std::string& pending);
    // Whether any notes wait under a pending name.
    bool any_waiting() const { return !waiting_.empty(); }

private:
    // name folded, in a buffer kept between questions.
    const std::string& folded(std::string_view name) const;

    std::unordered_map<std::string, std::string> names_;    // folded name -> name on disk
    std::unordered_map<std::string, std::string> waiting_;  // folded notes name -> pending name
    mutable std::string key_;
};

// The notes of a mech file: the stem & ".fil", or & ".yyy" beside a move's ".xxx".
std::string notes_of(std::string_view mech);

// The name the notes of mech_from wait under while their mech is renamed to mech_to.
// It matches no listing, and no notes lookup reads it.
std::string pending_notes(std::string_view mech_from, std::string_view mech_to);
// The two mech names of a pending name; false when name is no pending name.
bool parse_pending(std::string_view name, std::string& mech_from, std::string& mech_to);

// Whether name is one that set-aside notes stand under.
bool is_set_aside(std::string_view name);

// Sets the file notes (a name in folder) aside under its stem & ".orphan.fil", with a
// number after "orphan" when that is taken: a name that no listing and no notes lookup
// reads, so no mech ever takes the notes as its own. The new name; empty when the rename
// failed.
std::string set_aside(FileSystem& fs, const std::string& folder, FolderNames& names,
                      const std::string& notes);

// Renames the mech file mech_from to mech_to (names in folder) with its notes file, both or
// neither: notes that can't follow keep their mech, which is renamed back. Notes that stand
// under the new stem with no mech there are nobody's and are set aside first. True when the
// mech stands under mech_to (its notes with it, or waiting when even the way back failed).
bool rename_pair(FileSystem& fs, const std::string& folder, FolderNames& names,
                 const std::string& mech_from, const std::string& mech_to);

}  // namespace qvn::files
