// The names of one folder held in memory, for the rename's taken-name check.
#pragma once

#include <sys/stat.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "files/result.h"

namespace qvn::files {

// The entries of one folder by name with ASCII letter case folded, so that a run of
// renames asks the folder's contents once instead of reading the folder for every rename.
// The folder's identity and modification time, taken before each reading and after each
// rename of ours, tell when another hand has changed it, and an entry that stands in the
// way is looked up before it refuses a name: either way the folder is read again. It only
// answers the question; the no-replace rename still guards every rename on disk.
class TakenNames {
public:
    // Whether an entry of folder other than own (the old name of a rename within the
    // folder, or nullptr) bears name in any letter case. Fails when the folder can't be
    // read.
    Result<bool> taken(const std::string& folder, const std::string& name, const std::string* own);
    // After a rename of ours into folder: to_name is there now and, when the old name
    // stood in the same folder, from_name is gone.
    void renamed(const std::string& folder, const std::string& from_name, bool from_here,
                 const std::string& to_name);
    // Forgets what is held: the next count reads the folder.
    void forget() { held_ = false; }

private:
    // Reads the folder unless what is held is still what it holds; false when it can't
    // be read (errno tells why).
    bool hold(const std::string& normal, bool again);
    // The entries that bear name in any letter case, own left out.
    std::vector<std::string> holders(const std::string& name, const std::string* own) const;

    bool held_ = false;
    std::string folder_;  // as path_normal writes it
    struct stat stamp_ {};
    // By folded name, each spelling in the folder.
    std::unordered_map<std::string, std::vector<std::string>> spellings_;
};

}  // namespace qvn::files
