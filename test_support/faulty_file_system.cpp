// The fault double: forwarding, counting and the chosen failures.
#include "test_support/faulty_file_system.h"

#include "files/path.h"

namespace qvn::files {

// Puts a decision in front of the wrapped file system: a counted call first goes through fails,
// which counts it and picks an error code, and it reaches inner_ only when that code is zero.
// Successful openings store their path in opened_, so that later calls holding just a handle can
// still be matched by file name. Calls returning Status or Result hand the cause back directly,
// while the kernel-style ones return a bare failure value and leave the cause in last_error_.
// Clearing the failures leaves the counters running.
void FaultyFileSystem::clear_failures() {
    for (auto& s : nth_)
        s.clear();
    for (auto& s : names_)
        s.clear();
    all_.fill(std::error_code());
    refused_.fill(false);
    calls_.clear();
    // Zero means no stop. As the counts go on, a failure chosen after clearing still needs its
    // number counted from the object's creation: after three renames, the next one is number 4.
    stop_at_ = 0;
}

// The full path is tried before the bare file name, so an entry for one particular file wins over
// an entry for its name in any folder. A zero code means neither was chosen.
std::error_code FaultyFileSystem::named(Op op, const std::string& path) const {
    const auto& names = names_[index(op)];
    if (const auto it = names.find(path); it != names.end()) return it->second;
    if (const auto it = names.find(path_name(path)); it != names.end()) return it->second;
    return {};
}

// Counting comes first, so a failed call uses up its number too. When several choices apply, the
// first cause found stays: all of the kind, n-th of the kind, n-th overall, the stop, then the
// names in the order the paths are given.
std::error_code FaultyFileSystem::fails(Op op, std::initializer_list<const std::string*> paths) {
    const auto i = index(op);
    const int n = ++counts_[i];
    ++total_;
    std::error_code fail = all_[i];
    if (const auto it = nth_[i].find(n); !fail && it != nth_[i].end()) fail = it->second;
    if (const auto it = calls_.find(total_); !fail && it != calls_.end()) fail = it->second;
    if (!fail && stop_at_ > 0 && total_ >= stop_at_) fail = io_error();
    for (const std::string* p : paths) {
        if (!fail) fail = named(op, *p);
    }
    if (fail) ++failed_[i];
    return fail;
}

// A chosen failure takes precedence over a refused mode. The refusal is decided after fails has
// let the call through, so it must add to failed_ itself; the call is already counted.
std::error_code FaultyFileSystem::open_fails(const std::string& path, OpenMode mode) {
    if (const auto e = fails(Op::Open, {&path})) return e;
    if (!refused_[mode_index(mode)]) return {};
    ++failed_[index(Op::Open)];
    return std::make_error_code(std::errc::permission_denied);
}

const std::string& FaultyFileSystem::path_of(Handle h) const {
    // Static because a reference is returned. It serves handles that weren't opened through this
    // object.
    static const std::string kNone;
    const auto it = opened_.find(h);
    return it == opened_.end() ? kNone : it->second;
}

Result<std::vector<std::string>> FaultyFileSystem::list_files(const std::string& folder,
                                                              const std::string& pattern) {
    if (const auto e = fails(Op::List, {&folder})) return e;
    return inner_.list_files(folder, pattern);
}

Result<std::vector<std::string>> FaultyFileSystem::list_folders(const std::string& folder) {
    if (const auto e = fails(Op::List, {&folder})) return e;
    return inner_.list_folders(folder);
}

bool FaultyFileSystem::folder_exists(const std::string& path) {
    // The error code is dropped: the caller sees the same false as for a folder that isn't there.
    if (fails(Op::List, {&path})) return false;
    return inner_.folder_exists(path);
}

FileKind FaultyFileSystem::file_kind(const std::string& path) {
    if (fails(Op::List, {&path})) return FileKind::Missing;
    return inner_.file_kind(path);
}

Status FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    if (const auto e = fails(Op::Rename, {&from, &to})) return e;
    return inner_.rename(from, to);
}

Status FaultyFileSystem::remove(const std::string& path) {
    if (const auto e = fails(Op::Remove, {&path})) return e;
    return inner_.remove(path);
}

Status FaultyFileSystem::remove_matching(const std::string& folder, const std::string& pattern) {
    if (const auto e = fails(Op::Remove, {&folder})) return e;
    // File by file, so that a name chosen to fail stays while the others go, as a locked
    // file would.
    const auto names = inner_.list_files(folder, pattern);
    if (!names) return names.error();
    if (names->empty()) return std::errc::no_such_file_or_directory;
    Status all;
    for (const auto& name : *names) {
        const std::string path = path_join(folder, name);
        // Asks named and not fails, so the files don't count one by one: three matching files are
        // still a single Remove call.
        const std::error_code chosen = named(Op::Remove, path);
        const Status removed = chosen ? Status(chosen) : inner_.remove(path);
        if (!removed && all) all = removed;  // the first cause
    }
    // The check at the top let this call through uncounted as a failure, so it is added here, once
    // however many files stayed.
    if (!all) ++failed_[index(Op::Remove)];
    return all;
}

Result<Handle> FaultyFileSystem::open_records(const std::string& path) {
    if (const auto e = open_fails(path, OpenMode::ReadWrite)) return e;
    auto h = inner_.open_records(path);
    // Only a successful opening is remembered. The assignment also replaces a path left under a
    // handle value that is used again.
    if (h) opened_[*h] = path;
    return h;
}

Result<Handle> FaultyFileSystem::create_records(const std::string& path) {
    // Uses fails directly, so refuse_opening has no effect on creating.
    if (const auto e = fails(Op::Open, {&path})) return e;
    auto h = inner_.create_records(path);
    if (h) opened_[*h] = path;
    return h;
}

Status FaultyFileSystem::replace(const std::string& from, const std::string& to) {
    if (const auto e = fails(Op::Rename, {&from, &to})) return e;
    return inner_.replace(from, to);
}

Status FaultyFileSystem::read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) {
    if (const auto e = fails(Op::Read, {&path_of(h)})) return e;
    return inner_.read_record(h, n, out);
}

Status FaultyFileSystem::write_record(Handle h, int n,
                                      std::span<const std::uint8_t, kRecordLength> in) {
    if (const auto e = fails(Op::Write, {&path_of(h)})) return e;
    return inner_.write_record(h, n, in);
}

Result<Handle> FaultyFileSystem::open_bytes(const std::string& path, OpenMode mode) {
    if (const auto e = open_fails(path, mode)) return e;
    auto h = inner_.open_bytes(path, mode);
    if (h) opened_[*h] = path;
    return h;
}

Result<std::uint8_t> FaultyFileSystem::read_byte(Handle h, std::int64_t p) {
    if (const auto e = fails(Op::Read, {&path_of(h)})) return e;
    return inner_.read_byte(h, p);
}

Status FaultyFileSystem::write_bytes(Handle h, std::int64_t p,
                                     std::span<const std::uint8_t> bytes) {
    if (const auto e = fails(Op::Write, {&path_of(h)})) return e;
    return inner_.write_bytes(h, p, bytes);
}

Handle FaultyFileSystem::OpenFile(const std::string& path, OpenMode mode) {
    if (const auto e = open_fails(path, mode)) return kernel_failure(e, kNoHandle);
    // On failure this also fetches the inner cause, which GetLastError then returns; on success
    // the earlier cause stays.
    const Handle h = kernel_result(inner_.OpenFile(path, mode), kNoHandle);
    if (h != kNoHandle) opened_[h] = path;
    return h;
}

std::int64_t FaultyFileSystem::GetFileSize(Handle h) {
    if (const auto e = fails(Op::Read, {&path_of(h)})) return kernel_failure<std::int64_t>(e, -1);
    // The type is spelled out because both arguments share one template type and a plain -1 would
    // be deduced as int.
    return kernel_result<std::int64_t>(inner_.GetFileSize(h), -1);
}

std::int64_t FaultyFileSystem::_llseek(Handle h, std::int64_t offset) {
    // Seeking counts as a Read. A size query, a seek and a read make three Read calls, which
    // matters when choosing n for fail_nth.
    if (const auto e = fails(Op::Read, {&path_of(h)})) return kernel_failure<std::int64_t>(e, -1);
    return kernel_result<std::int64_t>(inner_._llseek(h, offset), -1);
}

std::int64_t FaultyFileSystem::_lread(Handle h, std::span<std::uint8_t> out) {
    if (const auto e = fails(Op::Read, {&path_of(h)})) return kernel_failure<std::int64_t>(e, -1);
    return kernel_result<std::int64_t>(inner_._lread(h, out), -1);
}

Status FaultyFileSystem::CloseHandle(Handle h) {
    // A chosen failure returns before the inner close, so the file stays open there and its path
    // stays known; a second attempt is matched by name again.
    if (const auto e = fails(Op::Close, {&path_of(h)})) return e;
    Status closed = inner_.CloseHandle(h);
    if (closed) opened_.erase(h);
    return closed;
}

}  // namespace qvn::files
