// The three list controls of the file services.
#include "files/file_list.h"

#include "files/path.h"

namespace qvn::files {

using toolkit::ControlKind;
using toolkit::Input;

// Fills three list controls. Setting or refreshing a path in FileList and DirList ends in the
// class's own read, which replaces all the entries, while DriveList holds one fixed entry and
// never asks the file system. DirList and DriveList raise on_change after their own state is
// updated; nothing here ties the lists together, so that is left to the handlers. User input is
// ignored unless the control is reachable and the index lies in the list.
FileList::FileList(toolkit::Form& form, toolkit::Control* container, std::string name,
                   FileSystem& fs)
    : ListControl(form, container, ControlKind::FileList, std::move(name)), fs_(fs) {}

bool FileList::set_path(std::string path) {
    path_ = std::move(path);
    return read();
}

bool FileList::set_pattern(std::string pattern) {
    pattern_ = std::move(pattern);
    return read();
}

bool FileList::refresh() {
    return read();
}

bool FileList::read() {
    auto names = fs_.list_files(path_, pattern_);
    // An unreadable folder and one without matches both give an empty list; only the returned
    // value tells them apart.
    replace_entries(names ? std::move(*names) : std::vector<std::string>{});
    return names.has_value();
}

void FileList::set_list_index(int index) {
    set_index_quietly(index);
}

Input FileList::user_select(int index) {
    if (!reachable()) return Input::Ignored;
    if (index < 0 || index >= list_count()) return Input::Ignored;
    set_index_quietly(index);
    return Input::Taken;
}

void FileList::seal_design() {
    ListControl::seal_design();
    design_path_ = path_;
    design_pattern_ = pattern_;
}

void FileList::restore_design() {
    // Assigned directly and not through set_path, which would read the folder again and replace
    // the entries.
    path_ = design_path_;
    pattern_ = design_pattern_;
    ListControl::restore_design();
}

DirList::DirList(toolkit::Form& form, toolkit::Control* container, std::string name, FileSystem& fs)
    : ListControl(form, container, ControlKind::DirList, std::move(name)), fs_(fs) {}

bool DirList::set_path(const std::string& path) {
    std::string full = path;
    if (full.empty() || full.front() != kSeparator) full = path_join(fs_.current_folder(), full);
    full = path_normal(full);
    if (full.front() != kSeparator) full = std::string(kRoot);  // no current folder to be had
    // Compared before path_ is overwritten. The read happens either way, so setting the same path
    // again refreshes the list without a change event.
    const bool moved = full != path_;
    path_ = std::move(full);
    const bool ok = read();
    // Raised after the read, so a handler finds the new path and entries. The result is kept in ok
    // beforehand, so it stays this call's own even if the handler opens another folder.
    if (moved) raise(on_change);
    return ok;
}

bool DirList::open_drive(const std::string& drive) {
    // The one drive's current folder is the process's; a drive is only a root here.
    (void)drive;
    return set_path(fs_.current_folder());
}

bool DirList::refresh() {
    if (path_.empty()) return false;
    return read();
}

bool DirList::read() {
    std::vector<std::string> entries{std::string(kRoot)};
    std::vector<std::string> paths{std::string(kRoot)};
    std::string walked;
    std::size_t i = 1;
    // Walks the path from behind the root separator. For "/a/b" the entries become "/", "a", "b"
    // with the paths "/", "/a", "/a/b", and open is 2. For "/" the loop doesn't run and open is 0.
    // The min turns "no further separator" into the end of the path.
    while (i < path_.size()) {
        const auto end = std::min(path_.find(kSeparator, i), path_.size());
        const std::string part = path_.substr(i, end - i);
        walked += kSeparator;
        walked += part;
        entries.push_back(part);
        paths.push_back(walked);
        i = end + 1;
    }
    const int open = static_cast<int>(entries.size()) - 1;

    const auto folders = fs_.list_folders(path_);
    if (folders) {
        for (const auto& name : *folders) {
            entries.push_back(name);
            // The root is itself the separator, so the name follows it directly: "/" and "a" give
            // "/a".
            paths.push_back(path_ == kRoot ? path_ + name : path_join(path_, name));
        }
    }
    // Entry i opens paths_[i], so the paths and the entries must be replaced together and keep the
    // same order.
    paths_ = std::move(paths);
    open_index_ = open;
    replace_entries(std::move(entries));
    set_index_quietly(open);
    return folders.has_value();
}

toolkit::ListControl::EntryLook DirList::entry_look(int i) const {
    if (i < 0 || i >= list_count()) return {};
    // With open_index_ 2, entries 0 to 2 get the levels 0 to 2, and each sub-folder after them
    // gets level 3.
    if (i <= open_index_) return {i, EntryIcon::OpenFolder};
    return {open_index_ + 1, EntryIcon::ClosedFolder};
}

// Returns a copy, so user_dblclick can hand it to set_path while the read there replaces paths_.
std::string DirList::list_path(int i) const {
    if (i < 0 || i >= static_cast<int>(paths_.size())) return {};
    return paths_[static_cast<std::size_t>(i)];
}

Input DirList::user_select(int index) {
    if (!reachable()) return Input::Ignored;
    if (index < 0 || index >= list_count()) return Input::Ignored;
    set_index_quietly(index);
    return Input::Taken;
}

Input DirList::user_dblclick(int index) {
    if (!reachable()) return Input::Ignored;
    if (index < 0 || index >= list_count()) return Input::Ignored;
    set_path(list_path(index));
    return Input::Taken;
}

void DirList::seal_design() {
    ListControl::seal_design();
    design_ = {path_, paths_, open_index_};
}

void DirList::restore_design() {
    path_ = design_.path;
    paths_ = design_.paths;
    open_index_ = design_.open_index;
    ListControl::restore_design();
}

DriveList::DriveList(toolkit::Form& form, toolkit::Control* container, std::string name,
                     FileSystem& /*fs*/)
    : ListControl(form, container, ControlKind::DriveList, std::move(name)) {
    mutable_entries().push_back(std::string(kRoot));
}

void DriveList::set_drive(const std::string& path) {
    std::string drive = path_drive(path);
    if (drive == drive_) return;
    drive_ = std::move(drive);
    // The root is the only entry, so the selection is index 0 whatever the drive.
    set_index_quietly(0);
    raise(on_change);
}

Input DriveList::user_select(int index) {
    if (!reachable()) return Input::Ignored;
    if (index < 0 || index >= list_count()) return Input::Ignored;
    // Set before the event is raised, so that a handler reads the new drive.
    drive_ = list(index);
    set_index_quietly(index);
    raise(on_change);
    return Input::Taken;
}

void DriveList::seal_design() {
    ListControl::seal_design();
    design_drive_ = drive_;
}

void DriveList::restore_design() {
    drive_ = design_drive_;
    ListControl::restore_design();
}

}  // namespace qvn::files
