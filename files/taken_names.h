// The names of one folder held in memory, for the rename's taken-name check.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "files/result.h"

namespace qvn::files {

// The entries of one folder by name with ASCII letter case folded, so that a run of
// renames asks the folder's contents once instead of reading the folder for every rename.
// The folder's identity and modification time, taken before each reading and after each
// rename of ours, tell when another hand has changed it, and an entry that stands in the
// way is looked up before it refuses a name: either way the folder is read again. It only
// answers the question; the no-replace rename still guards every rename on disk.
//
// Within a run of one operation's renames the stamp is taken at the run's first question
// only, and each rename's own result keeps the names: the run makes no call but the
// renames. What the run's renames did to the stamp is not known, so the names are read
// again after it, and what another program did meanwhile is seen then.
class TakenNames {
public:
    // What an entry is, as the folder's reading told it.
    enum class Kind { Unknown, File, Folder };

    // Whether an entry of folder other than own (the old name of a rename within the
    // folder, or nullptr) bears name in any letter case. Fails when the folder can't be
    // read.
    Result<bool> taken(std::string_view folder, std::string_view name, const std::string_view* own);
    // What the entry name of folder is, when a question of this run has found the names
    // held still right; Unknown otherwise (the caller asks the disk).
    Kind kind(std::string_view folder, std::string_view name);
    // After a rename of ours into folder: to_name is there now, of kind (Unknown when
    // the file behind it was not seen as it stands, a link say), and, when the old name
    // stood in the same folder, from_name is gone.
    void renamed(std::string_view folder, std::string_view from_name, bool from_here,
                 std::string_view to_name, Kind kind);
    // Forgets what is held: the next question reads the folder.
    void forget() { held_ = false; }

    // A run of renames begins or ends; runs nest, the outermost counts.
    void begin_run() { ++runs_; }
    void end_run();

private:
    struct Entry {
        std::string name;
        Kind kind;
    };
    // By folded name, each spelling in the folder.
    using Spellings = std::unordered_multimap<std::string, Entry>;

    // The folder as path_normal writes it, worked out once for the same spelling.
    const std::string& normal(std::string_view folder);
    // Reads the folder unless what is held is still what it holds; false when it can't
    // be read (errno tells why).
    bool hold(const std::string& normal, bool again);
    // An entry that bears name in any letter case, own left out (any one of several);
    // nullptr when there is none.
    const Entry* holder(std::string_view name, const std::string_view* own);
    // name with ASCII letters folded, in a buffer kept between questions.
    const std::string& folded(std::string_view name);
    // Whether the names held are known right for normal now, without asking the disk.
    bool trusted(const std::string& normal) const {
        return held_ && checked_in_run_ && normal == folder_;
    }

    bool held_ = false;
    std::string folder_;        // as path_normal writes it
    std::string asked_;         // the spelling of the folder last asked about,
    std::string asked_normal_;  // and its normal form
    struct stat stamp_ {};
    int runs_ = 0;
    // The stamp was checked in this run, and each rename since kept the names.
    bool checked_in_run_ = false;
    // A rename of this run moved the folder's time past the stamp.
    bool renamed_in_run_ = false;
    Spellings spellings_;
    std::string key_;
};

}  // namespace qvn::files
