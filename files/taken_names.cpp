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

}  // namespace

bool TakenNames::hold(const std::string& normal, bool again) {
    struct stat st {};
    if (::stat(normal.c_str(), &st) != 0) return false;
    // Every change of a folder's entries moves its modification time.
    if (!again && held_ && normal == folder_ && st.st_dev == stamp_.st_dev &&
        st.st_ino == stamp_.st_ino && st.st_mtim.tv_sec == stamp_.st_mtim.tv_sec &&
        st.st_mtim.tv_nsec == stamp_.st_mtim.tv_nsec) {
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
        spellings_[folded(entry->d_name)].emplace_back(name);
    }
    const int e = errno;
    ::closedir(dir);
    errno = e;
    if (e != 0) return false;
    folder_ = normal;
    held_ = true;
    return true;
}

std::vector<std::string> TakenNames::holders(const std::string& name,
                                             const std::string* own) const {
    const auto it = spellings_.find(folded(name));
    if (it == spellings_.end()) return {};
    std::vector<std::string> out;
    for (const auto& spelling : it->second) {
        if (own == nullptr || spelling != *own) out.push_back(spelling);
    }
    return out;
}

Result<bool> TakenNames::taken(const std::string& folder, const std::string& name,
                               const std::string* own) {
    const std::string normal = path_normal(folder);
    if (!hold(normal, false)) return errno_failure();
    const auto in_the_way = holders(name, own);
    if (in_the_way.empty()) return false;
    // Before a name is refused, its holder is looked up: one that has gone since means
    // the folder changed, and it is read afresh.
    for (const auto& holder : in_the_way) {
        struct stat st {};
        if (::lstat(path_join(normal, holder).c_str(), &st) == 0) return true;
    }
    if (!hold(normal, true)) return errno_failure();
    return !holders(name, own).empty();
}

void TakenNames::renamed(const std::string& folder, const std::string& from_name, bool from_here,
                         const std::string& to_name) {
    const std::string normal = path_normal(folder);
    if (!held_ || normal != folder_) return;
    if (from_here) {
        const auto it = spellings_.find(folded(from_name));
        if (it != spellings_.end()) {
            std::erase(it->second, from_name);
            if (it->second.empty()) spellings_.erase(it);
        }
    }
    spellings_[folded(to_name)].push_back(to_name);
    // Our own rename moved the folder's time; what it says now is the new stamp.
    if (::stat(normal.c_str(), &stamp_) != 0) held_ = false;
}

}  // namespace qvn::files
