// The folder's names held for the rename, read again when the folder changed.
#include "files/taken_names.h"

#include <dirent.h>

#include <cerrno>
#include <string_view>

#include "files/path.h"
#include "toolkit/ascii.h"

namespace qvn::files {

namespace {

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        c = toolkit::ascii_lower(c);
    return out;
}

TakenNames::Kind kind_of(unsigned char type) {
    if (type == DT_REG) return TakenNames::Kind::File;
    return type == DT_DIR ? TakenNames::Kind::Folder : TakenNames::Kind::Unknown;
}

}  // namespace

const std::string& TakenNames::normal(const std::string& folder) {
    if (asked_.empty() || folder != asked_) {
        asked_ = folder;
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
        spellings_[folded(name)].push_back({std::string(name), kind_of(entry->d_type)});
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

const TakenNames::Entry* TakenNames::holder(const std::string& name, const std::string* own) const {
    const auto it = spellings_.find(folded(name));
    if (it == spellings_.end()) return nullptr;
    for (const auto& entry : it->second) {
        if (own == nullptr || entry.name != *own) return &entry;
    }
    return nullptr;
}

Result<bool> TakenNames::taken(const std::string& folder, const std::string& name,
                               const std::string* own) {
    const std::string& at = normal(folder);
    if (!trusted(at) && !hold(at, false)) return errno_failure();
    if (holder(name, own) == nullptr) return false;
    // Before a name is refused, its holders are looked up: when all have gone since, the
    // folder changed, and it is read afresh.
    const auto it = spellings_.find(folded(name));
    for (const auto& entry : it->second) {
        struct stat st {};
        if ((own == nullptr || entry.name != *own) &&
            ::lstat(path_join(at, entry.name).c_str(), &st) == 0) {
            return true;
        }
    }
    if (!hold(at, true)) return errno_failure();
    return holder(name, own) != nullptr;
}

TakenNames::Kind TakenNames::kind(const std::string& folder, const std::string& name) {
    if (!trusted(normal(folder))) return Kind::Unknown;
    const auto it = spellings_.find(folded(name));
    if (it == spellings_.end()) return Kind::Unknown;
    for (const auto& entry : it->second) {
        if (entry.name == name) return entry.kind;
    }
    return Kind::Unknown;
}

void TakenNames::renamed(const std::string& folder, const std::string& from_name, bool from_here,
                         const std::string& to_name, Kind kind) {
    const std::string& at = normal(folder);
    if (!held_ || at != folder_) return;
    if (from_here) {
        const auto it = spellings_.find(folded(from_name));
        if (it != spellings_.end()) {
            std::erase_if(it->second, [&](const Entry& e) { return e.name == from_name; });
            if (it->second.empty()) spellings_.erase(it);
        }
    }
    spellings_[folded(to_name)].push_back({to_name, kind});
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
