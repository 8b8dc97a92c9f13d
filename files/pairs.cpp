// A mech file and its notes file renamed as one pair; notes of no mech set aside.
#include "files/pairs.h"

#include <algorithm>

#include "files/naming.h"
#include "files/path.h"
#include "toolkit/ascii.h"

namespace qvn::files {

namespace {

constexpr std::string_view kPendingMark = "~";
constexpr std::string_view kPendingEnd = ".notes";
constexpr std::string_view kAsideMark = ".orphan";
constexpr std::string_view kNotesExt = ".fil";
// Every mech name the program renames is a stem of eight and an extension of four.
constexpr std::size_t kMechNameLength = 12;
constexpr std::size_t kStemLength = 8;

}  // namespace

const std::string& FolderNames::folded(std::string_view name) const {
    toolkit::fold_into(key_, name);
    return key_;
}

bool FolderNames::read(FileSystem& fs, const std::string& folder) {
    names_.clear();
    waiting_.clear();
    const auto listed = fs.list_files(folder, "*");
    if (!listed) return false;
    names_.reserve(listed->size());
    for (const auto& name : *listed)
        names_.emplace(folded(name), name);
    return true;
}

const std::string* FolderNames::find(std::string_view name) const {
    const std::string& key = folded(name);
    if (!waiting_.empty()) {
        if (const auto w = waiting_.find(key); w != waiting_.end()) return &w->second;
    }
    const auto it = names_.find(key);
    return it == names_.end() ? nullptr : &it->second;
}

std::vector<std::string> FolderNames::all() const {
    std::vector<const std::pair<const std::string, std::string>*> in_order;
    in_order.reserve(names_.size());
    for (const auto& entry : names_)
        in_order.push_back(&entry);
    std::sort(in_order.begin(), in_order.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    std::vector<std::string> out;
    out.reserve(in_order.size());
    for (const auto* entry : in_order)
        out.push_back(entry->second);
    return out;
}

void FolderNames::renamed(const std::string& from, const std::string& to) {
    // The old name's place is taken by the new one: a run of renames allocates nothing.
    auto node = names_.extract(folded(from));
    if (node.empty()) {
        names_.insert_or_assign(folded(to), to);
    } else {
        node.key() = folded(to);
        node.mapped() = to;
        if (auto put = names_.insert(std::move(node)); !put.inserted) put.position->second = to;
    }
    if (waiting_.empty()) return;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        it = it->second == from ? waiting_.erase(it) : std::next(it);
    }
}

void FolderNames::waiting(const std::string& notes, const std::string& pending) {
    waiting_[folded(notes)] = pending;
}

std::string notes_of(std::string_view mech) {
    if (toolkit::ends_with_ignoring_case(mech, ".xxx")) return mekstem(mech) + ".yyy";
    return notes_name(mech);
}

std::string pending_notes(std::string_view mech_from, std::string_view mech_to) {
    return std::string(mech_from) + std::string(kPendingMark) + std::string(mech_to) +
           std::string(kPendingEnd);
}

bool parse_pending(std::string_view name, std::string& mech_from, std::string& mech_to) {
    constexpr std::size_t kLength = 2 * kMechNameLength + 1 + kPendingEnd.size();
    if (name.size() != kLength || !name.ends_with(kPendingEnd)) return false;
    if (name.substr(kMechNameLength, kPendingMark.size()) != kPendingMark) return false;
    mech_from = std::string(name.substr(0, kMechNameLength));
    mech_to = std::string(name.substr(kMechNameLength + kPendingMark.size(), kMechNameLength));
    return true;
}

bool is_set_aside(std::string_view name) {
    const std::string f = toolkit::folded(name);
    return f.size() > kStemLength + kAsideMark.size() &&
           std::string_view(f).substr(kStemLength, kAsideMark.size()) == kAsideMark &&
           std::string_view(f).ends_with(kNotesExt);
}

std::string set_aside(FileSystem& fs, const std::string& folder, FolderNames& names,
                      const std::string& notes) {
    const std::string stem = mekstem(notes);
    std::string aside = stem + std::string(kAsideMark) + std::string(kNotesExt);
    // The first number free; the folder holds finitely many names, so one is.
    for (int n = 2; names.has(aside); ++n) {
        aside = stem + std::string(kAsideMark) + std::to_string(n) + std::string(kNotesExt);
    }
    if (!fs.rename(path_join(folder, notes), path_join(folder, aside))) return {};
    names.renamed(notes, aside);
    return aside;
}

bool rename_pair(FileSystem& fs, const std::string& folder, FolderNames& names,
                 const std::string& mech_from, const std::string& mech_to) {
    if (mech_from == mech_to) return true;
    const auto at = [&](const std::string& name) { return path_join(folder, name); };
    // Only a change of letter case may find the new name taken: by the mech itself.
    const bool same_name = toolkit::equal_ignoring_case(mech_from, mech_to);
    if (!same_name && names.has(mech_to)) return false;

    const std::string* own = names.find(notes_of(mech_from));
    const std::string notes_from = own != nullptr ? *own : std::string();
    const std::string notes_to = notes_of(mech_to);
    if (const std::string* there = names.find(notes_to);
        there != nullptr && !same_name && *there != notes_from) {
        // No mech stands under the new stem, so these notes are nobody's: aside with them
        // before the mech comes, or the mech would show them as its own.
        if (set_aside(fs, folder, names, *there).empty()) return false;
    }

    if (notes_from.empty()) {
        if (!fs.rename(at(mech_from), at(mech_to))) return false;
        names.renamed(mech_from, mech_to);
        return true;
    }
    const std::string pending = pending_notes(mech_from, mech_to);
    if (!fs.rename(at(notes_from), at(pending))) return false;  // the notes stay, so the mech does
    names.renamed(notes_from, pending);
    if (!fs.rename(at(mech_from), at(mech_to))) {
        if (fs.rename(at(pending), at(notes_from))) {
            names.renamed(pending, notes_from);
        } else {
            names.waiting(notes_from, pending);
        }
        return false;
    }
    names.renamed(mech_from, mech_to);
    if (fs.rename(at(pending), at(notes_to))) {
        names.renamed(pending, notes_to);
        return true;
    }
    // The notes can't follow: the mech goes back to them.
    if (!fs.rename(at(mech_to), at(mech_from))) {
        names.waiting(notes_to, pending);
        return true;
    }
    names.renamed(mech_to, mech_from);
    if (fs.rename(at(pending), at(notes_from))) {
        names.renamed(pending, notes_from);
    } else {
        names.waiting(notes_from, pending);
    }
    return false;
}

}  // namespace qvn::files
