// The file list, directory list and drive list controls, filled from the file services.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "toolkit/controls.h"

namespace qvn::files {

// The names of the files in a folder that match a pattern, in ascending order, case
// ignored. The list reads the folder only when its path or pattern is set (also to the
// value it has) or it is refreshed; in between it keeps what it read, whatever changes on
// disk. Each read clears the selection. Selecting runs no event: no one listens.
class FileList final : public toolkit::ListControl {
public:
    FileList(toolkit::Form& form, toolkit::Control* container, std::string name, FileSystem& fs);

    const std::string& path() const { return path_; }
    // Takes the folder and reads it; false, with an empty list, when it can't be read.
    bool set_path(std::string path);
    const std::string& pattern() const { return pattern_; }
    bool set_pattern(std::string pattern);
    bool refresh();

    // -1 to list_count() - 1; anything else changes nothing.
    void set_list_index(int index);
    // The selected file's name, without folder; empty when none is selected.
    std::string filename() const { return text(); }

    toolkit::Input user_select(int index) override;
    void seal_design() override;
    void restore_design() override;

private:
    bool read();

    FileSystem& fs_;
    std::string path_;
    std::string pattern_ = "*.*";
    std::string design_path_;
    std::string design_pattern_ = "*.*";
};

// One open folder, its path a full path without a closing separator except at the root.
// The entries are the chain of folders from the root ("/") down to the open folder, then
// the open folder's sub-folders. A click only highlights; a double click opens the entry.
// Change runs whenever the path becomes a different one, from code or by the user.
class DirList final : public toolkit::ListControl {
public:
    DirList(toolkit::Form& form, toolkit::Control* container, std::string name, FileSystem& fs);

    std::function<void()> on_change;

    const std::string& path() const { return path_; }
    // Opens path, made absolute and plain. A folder that can't be read is still taken as
    // the path (the entries are then the chain alone, so the user can climb out of it);
    // false then.
    bool set_path(const std::string& path);
    // Opens the current folder of drive, as setting the path to a bare drive did.
    bool open_drive(const std::string& drive);
    // Reads the open folder's sub-folders again.
    bool refresh();

    // The full path of entry i; empty outside the list.
    std::string list_path(int i) const;
    // The entry of the open folder (the last of the chain); -1 while no path is set.
    int open_index() const { return open_index_; }
    // The path from the root, a level for each folder, and the open folder's sub-folders
    // one level below it.
    EntryLook entry_look(int i) const override;

    toolkit::Input user_select(int index) override;
    toolkit::Input user_dblclick(int index) override;
    void seal_design() override;
    void restore_design() override;

private:
    bool read();

    struct State {
        std::string path;
        std::vector<std::string> paths;  // the full path of every entry
        int open_index = -1;
    };

    FileSystem& fs_;
    std::string path_;
    std::vector<std::string> paths_;
    int open_index_ = -1;
    State design_;
};

// The drives to choose from. Here there is one drive, the root, shown as "/". The drive
// is empty until it is set; Change runs whenever it becomes a different drive from code,
// and at every choice of the user.
class DriveList final : public toolkit::ListControl {
public:
    // Takes the file services as the other lists do; one drive needs nothing of them.
    DriveList(toolkit::Form& form, toolkit::Control* container, std::string name, FileSystem& fs);

    std::function<void()> on_change;

    const std::string& drive() const { return drive_; }
    // Takes the drive of path (any text that starts a path).
    void set_drive(const std::string& path);

    toolkit::Input user_select(int index) override;
    void seal_design() override;
    void restore_design() override;

private:
    std::string drive_;
    std::string design_drive_;
};

}  // namespace qvn::files
