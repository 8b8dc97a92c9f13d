// The fault double: forwarding, counting and the chosen failures.
#include "files/faulty_file_system.h"

#include "files/path.h"

namespace qvn::files {

// Stands between the code under test and another file system. Each operation defined here first
// asks fails, which counts the call and weighs it against the chosen failures; the inner file
// system is reached only when the answer is no. Calls on a handle bring no path, so the open
// methods record one under the handle, path_of finds it for the name rules, and a successful
// CloseHandle drops it. Clearing the failures keeps those records and the counts, so numbers
// chosen later still count from the making of the object.
void FaultyFileSystem::clear_failures() {
    for (auto& s : nth_)
        s.clear();
    for (auto& s : names_)
        s.clear();
    all_.fill(false);
    calls_.clear();
    stop_at_ = 0;
}

bool FaultyFileSystem::named(Op op, const std::string& path) const {
    const auto& names = names_[index(op)];
    return names.contains(path) || names.contains(path_name(path));
}

// Call this once for each operation: it counts as well as judges, so a second call would shift the
// numbers that fail_nth, fail_call and stop_at refer to.
bool FaultyFileSystem::fails(Op op, std::initializer_list<const std::string*> paths) {
    const auto i = index(op);
    const int n = ++counts_[i];
    ++total_;
    // The counts are raised first, so numbering starts at 1: after fail_nth(Op::Open, 2) the
    // second open finds n == 2. A stop_at_ of 0 means no stop; 5 fails the fifth call of any kind
    // and all after it.
    bool fail = all_[i] || nth_[i].contains(n) || calls_.contains(total_) ||
                (stop_at_ > 0 && total_ >= stop_at_);
    for (const std::string* p : paths)
        fail = fail || named(op, *p);
    if (fail) ++failed_[i];
    return fail;
}

const std::string& FaultyFileSystem::path_of(Handle h) const {
    // Static, because callers take the address of the result. A handle without a record gets this
    // empty path, and its calls can still fail by number or by kind.
    static const std::string kNone;
    const auto it = opened_.find(h);
    return it == opened_.end() ? kNone : it->second;
}

std::optional<std::vector<std::string>> FaultyFileSystem::list_files(const std::string& folder,
                                                                     const std::string& pattern) {
    if (fails(Op::List, {&folder})) return std::nullopt;
    return inner_.list_files(folder, pattern);
}

std::optional<std::vector<std::string>> FaultyFileSystem::list_folders(const std::string& folder) {
    if (fails(Op::List, {&folder})) return std::nullopt;
    return inner_.list_folders(folder);
}

bool FaultyFileSystem::folder_exists(const std::string& path) {
    if (fails(Op::List, {&path})) return false;
    return inner_.folder_exists(path);
}

bool FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    if (fails(Op::Rename, {&from, &to})) return false;
    return inner_.rename(from, to);
}

bool FaultyFileSystem::remove(const std::string& path) {
    if (fails(Op::Remove, {&path})) return false;
    return inner_.remove(path);
}

bool FaultyFileSystem::remove_matching(const std::string& folder, const std::string& pattern) {
    if (fails(Op::Remove, {&folder})) return false;
    // File by file, so that a name chosen to fail stays while the others go, as a locked
    // file would.
    const auto names = inner_.list_files(folder, pattern);
    // No match is reported as false too, but is not counted as a failure.
    if (!names || names->empty()) return false;
    bool all = true;
    for (const auto& name : *names) {
        const std::string path = path_join(folder, name);
        // The name is tested first, so a file chosen to fail never reaches the inner remove.
        if (named(Op::Remove, path) || !inner_.remove(path)) all = false;
    }
    // fails let this call through, so the failure is counted here, once however many files stayed.
    // Files the inner file system itself could not remove lead here too.
    if (!all) ++failed_[index(Op::Remove)];
    return all;
}

std::optional<Handle> FaultyFileSystem::open_records(const std::string& path) {
    if (fails(Op::Open, {&path})) return std::nullopt;
    const auto h = inner_.open_records(path);
    if (h) opened_[*h] = path;
    return h;
}

bool FaultyFileSystem::read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) {
    if (fails(Op::Read, {&path_of(h)})) return false;
    return inner_.read_record(h, n, out);
}

bool FaultyFileSystem::write_record(Handle h, int n,
                                    std::span<const std::uint8_t, kRecordLength> in) {
    if (fails(Op::Write, {&path_of(h)})) return false;
    return inner_.write_record(h, n, in);
}

std::optional<Handle> FaultyFileSystem::open_bytes(const std::string& path, OpenMode mode) {
    if (fails(Op::Open, {&path})) return std::nullopt;
    const auto h = inner_.open_bytes(path, mode);
    if (h) opened_[*h] = path;
    return h;
}

std::optional<std::uint8_t> FaultyFileSystem::read_byte(Handle h, std::int64_t p) {
    if (fails(Op::Read, {&path_of(h)})) return std::nullopt;
    return inner_.read_byte(h, p);
}

bool FaultyFileSystem::write_byte(Handle h, std::int64_t p, std::uint8_t value) {
    if (fails(Op::Write, {&path_of(h)})) return false;
    return inner_.write_byte(h, p, value);
}

Handle FaultyFileSystem::OpenFile(const std::string& path, OpenMode mode) {
    if (fails(Op::Open, {&path})) return kNoHandle;
    const Handle h = inner_.OpenFile(path, mode);
    // A failed open must leave no record, or later calls on kNoHandle would be matched against
    // this path.
    if (h != kNoHandle) opened_[h] = path;
    return h;
}

std::int64_t FaultyFileSystem::GetFileSize(Handle h) {
    if (fails(Op::Read, {&path_of(h)})) return -1;
    return inner_.GetFileSize(h);
}

std::int64_t FaultyFileSystem::_lread(Handle h, std::span<std::uint8_t> out) {
    if (fails(Op::Read, {&path_of(h)})) return -1;
    return inner_._lread(h, out);
}

bool FaultyFileSystem::CloseHandle(Handle h) {
    if (fails(Op::Close, {&path_of(h)})) return false;
    const bool closed = inner_.CloseHandle(h);
    // The record stays when the close fails, so later calls on the handle are still matched by its
    // path.
    if (closed) opened_.erase(h);
    return closed;
}

}  // namespace qvn::files
