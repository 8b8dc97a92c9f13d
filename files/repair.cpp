// Putting right the file work that was stopped half-way.
#include "files/repair.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "files/naming.h"
#include "files/pairs.h"
#include "files/path.h"
#include "files/posix_file_system.h"
#include "toolkit/ascii.h"

namespace qvn::files {

namespace {

constexpr std::size_t kNameLength = 12;
// A name whose number is no number sorts after every number.
constexpr int kNoNumber = 1000;

// Whether name is code, two characters, then tail ("usr.mek"), letter case ignored in
// the tail as the listings ignore it.
bool own_name(const std::string& name, const std::string& tail) {
    return name.size() == kNameLength && toolkit::ends_with_ignoring_case(name, tail);
}

int number_of(const std::string& name) {
    const auto d = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(name[i])); };
    if (!d(kCodeLength) || !d(kCodeLength + 1)) return kNoNumber;
    return (name[kCodeLength] - '0') * 10 + (name[kCodeLength + 1] - '0');
}

std::string mech_name(const std::string& code, int n) {
    return mekfilename(code, n, MekSet::My);
}

class Repair {
public:
    Repair(FileSystem& fs, const std::string& folder) : fs_(fs), folder_(folder) {}

    std::vector<std::string> run() {
        if (!names_.read(fs_, folder_)) return {};
        // A folder that no work was stopped in, as at nearly every start, is looked
        // through once.
        const bool left = names_.any_of([](const std::string& name) {
            std::string from, to;
            return parse_pending(name, from, to) || own_name(name, "usr.xxx") ||
                   own_name(name, "usr.yyy");
        });
        if (!left) return {};
        const RenameRun renames(fs_);
        for (const auto& name : names_.all()) {
            std::string from, to;
            if (parse_pending(name, from, to)) join(name, from, to);
        }
        for (const auto& name : names_.all()) {
            if (own_name(name, "usr.xxx")) put_back(name);
        }
        for (const auto& name : names_.all()) {
            if (own_name(name, "usr.yyy")) aside(name, "notes of no mech");
        }
        return std::move(lines_);
    }

private:
    // Pending notes go to the one of their two mechs that stands in the folder.
    void join(const std::string& pending, const std::string& from, const std::string& to) {
        const bool at_from = names_.has(from);
        const bool at_to = names_.has(to);
        if (at_from != at_to) {
            const std::string& mech = at_from ? from : to;
            const std::string notes = notes_of(mech);
            if (!names_.has(notes) &&
                fs_.rename(path_join(folder_, pending), path_join(folder_, notes))) {
                names_.renamed(pending, notes);
                lines_.push_back(pending + ": notes put back with their mech " + mech);
                return;
            }
        }
        aside(pending, "notes whose mech could not be told");
    }

    // The mech of an unfinished move back at its own number, the others of its chassis
    // around it in the order they stand.
    void put_back(const std::string& temp) {
        const std::string code(mekcode(temp));
        std::vector<std::string> others;
        for (const auto& name : names_.all()) {
            if (own_name(name, "usr.mek") && name.compare(0, kCodeLength, code) == 0) {
                others.push_back(name);
            }
        }
        std::sort(others.begin(), others.end(), less_ignoring_case);
        const int count = static_cast<int>(others.size());
        const int place = std::min(number_of(temp), count);
        const auto wanted = [&](int i) { return i < place ? i : i + 1; };
        // Down from the bottom, then up from the top: each name taken is free by then.
        for (int i = 0; i < count; ++i) {
            const int to = wanted(i);
            if (to < number_of(others[static_cast<std::size_t>(i)])) move(others, i, to);
        }
        for (int i = count - 1; i >= 0; --i) {
            const int to = wanted(i);
            if (to > number_of(others[static_cast<std::size_t>(i)]) && to <= kLastNumber) {
                move(others, i, to);
            }
        }
        std::string placed;
        if (place <= kLastNumber &&
            rename_pair(fs_, folder_, names_, temp, mech_name(code, place))) {
            placed = mech_name(code, place);
        }
        for (int n = 0; placed.empty() && n <= kLastNumber; ++n) {
            if (names_.has(mech_name(code, n))) continue;
            if (rename_pair(fs_, folder_, names_, temp, mech_name(code, n)))
                placed = mech_name(code, n);
        }
        lines_.push_back(placed.empty() ? temp + ": a mech that could not be put back in its list"
                                        : temp + ": a mech put back in its list as " + placed);
    }

    void move(std::vector<std::string>& others, int i, int to) {
        std::string& name = others[static_cast<std::size_t>(i)];
        const std::string new_name = mech_name(std::string(mekcode(name)), to);
        if (rename_pair(fs_, folder_, names_, name, new_name)) name = new_name;
    }

    void aside(const std::string& notes, const std::string& what) {
        const std::string to = set_aside(fs_, folder_, names_, notes);
        lines_.push_back(to.empty() ? notes + ": " + what + ", which could not be set aside"
                                    : notes + ": " + what + ", set aside as " + to);
    }

    FileSystem& fs_;
    const std::string& folder_;
    FolderNames names_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> repair_folder(FileSystem& fs, const std::string& mekfolder) {
    return Repair(fs, mekfolder).run();
}

}  // namespace qvn::files
