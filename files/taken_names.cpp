// The folder's names held for the rename, read again when the folder changed.
#include "files/taken_names.h"

#include <dirent.h>

#include <cerrno>

#include "files/path.h"
#include "toolkit/ascii.h"

namespace qvn::files {

namespace {

TakenNames::Kind kind_of(unsigned char type) {
    if (type == DT_REG) return TakenNames::Kind::File;
    return type == DT_DIR ? TakenNames::Kind::Folder : TakenNames::Kind::Unknown;
}

}  // namespace

const std::string& TakenNames::folded(std::string_view name) {
    toolkit::fold_into(key_, name);
    return key_;
}

const std::string& TakenNames::normal(std::string_view folder) {
    if (asked_.empty() || folder != asked_) {
        asked_.assign(folder);
        asked_normal_ = path_normal(folder);
    }
    return asked_normal_;
}

bool TakenNames::hold(const std::string& normal, bool again) {
    if (runs_ > 0) checked_in_run_ = false;
    struct stat st {};
    if (::stat(normal.c_str(), &st) != 0) return false;
    // Every change of a folder's entries moves its modification time.
    if (!again && held_ && normal == folder_ && st.st_dev == stamp_.st_dev &&
        st.st_ino == stamp_.st_ino && st.st_mtim.tv_sec == stamp_.st_mtim.tv_sec &&
        st.st_mtim.tv_nsec == stamp_.st_mtim.tv_nsec) {
        checked_in_run_ = runs_ > 0;
        return true;
    }
    held_ = false;
    DIR* dir = ::opendir(normal.c_str());
    if (dir == nullptr) return false;
    // The stamp comes before the names: a change made while they are read moves the time
    // past it, so the next question reads again.
    if (::fstat(::dirfd(dir), &stamp_) != 0) {
        const int e = errno;
        ::closedir(dir);
        errno = e;
        return false;
    }
    spellings_.clear();
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        spellings_.emplace(folded(name), Entry{std::string(name), kind_of(entry->d_type)});
    }
    const int e = errno;
    ::closedir(dir);
    errno = e;
    if (e != 0) return false;
    folder_ = normal;
    held_ = true;
    checked_in_run_ = runs_ > 0;
    return true;
}

const TakenNames::Entry* TakenNames::holder(std::string_view name, const std::string_view* own) {
    const auto [first, last] = spellings_.equal_range(folded(name));
    for (auto it = first; it != last; ++it) {
        if (own == nullptr || it->second.name != *own) return &it->second;
    }
    return nullptr;
}

Result<bool> TakenNames::taken(std::string_view folder, std::string_view name,
                               const std::string_view* own) {
    const std::string& at = normal(folder);
    if (!trusted(at) && !hold(at, false)) return errno_failure();
    if (holder(name, own) == nullptr) return false;
    // Before a name is refused, its holders are looked up: when all have gone since, the
    // folder changed, and it is read afresh.
    const auto [first, last] = spellings_.equal_range(folded(name));
    for (auto it = first; it != last; ++it) {
        struct stat st {};
        if ((own == nullptr || it->second.name != *own) &&
            ::lstat(path_join(at, it->second.name).c_str(), &st) == 0) {
            return true;
        }
    }
    if (!hold(at, true)) return errno_failure();
    return holder(name, own) != nullptr;
}

TakenNames::Kind TakenNames::kind(std::string_view folder, std::string_view name) {
    if (!trusted(normal(folder))) return Kind::Unknown;
    const auto [first, last] = spellings_.equal_range(folded(name));
    for (auto it = first; it != last; ++it) {
        if (it->second.name == name) return it->second.kind;
    }
    return Kind::Unknown;
}

void TakenNames::renamed(std::string_view folder, std::string_view from_name, bool from_here,
                         std::string_view to_name, Kind kind) {
    const std::string& at = normal(folder);
    if (!held_ || at != folder_) return;
    // The old entry's place in the set is taken by the new one, so that a run of renames
    // allocates nothing it need not.
    Spellings::node_type node;
    if (from_here) {
        const auto [first, last] = spellings_.equal_range(folded(from_name));
        for (auto it = first; it != last; ++it) {
            if (it->second.name == from_name) {
                node = spellings_.extract(it);
                break;
            }
        }
    }
    if (node.empty()) {
        spellings_.emplace(folded(to_name), Entry{std::string(to_name), kind});
    } else {
        node.key() = folded(to_name);
        node.mapped().name.assign(to_name);
        node.mapped().kind = kind;
        spellings_.insert(std::move(node));
    }
    if (checked_in_run_) {
        // The run keeps the names; its end reads them again.
        renamed_in_run_ = true;
        return;
    }
    // Our own rename moved the folder's time; what it says now is the new stamp.
    if (::stat(at.c_str(), &stamp_) != 0) held_ = false;
}

void TakenNames::end_run() {
    if (runs_ == 0 || --runs_ > 0) return;
    if (renamed_in_run_) held_ = false;
    checked_in_run_ = false;
    renamed_in_run_ = false;
}

}  // namespace qvn::files
