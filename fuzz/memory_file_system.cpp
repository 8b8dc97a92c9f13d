// The in-memory file system of the fuzz targets.
#include "fuzz/memory_file_system.h"

#include <algorithm>

#include "files/path.h"

namespace qvn::fuzz {

// Stores whole files as byte vectors in a map and hands out numbered handles that point into it.
// Paths are normalised before each lookup, so different spellings reach one entry. A handle refers
// to the stored vector and not to a copy, so its readers see what a later put or write does to the
// file. Record and byte calls return their error directly, while OpenFile and the size, seek and
// read calls return a failure value and leave the reason for GetLastError.
void MemoryFileSystem::put(const std::string& path, std::span<const std::uint8_t> bytes) {
    files_[files::path_normal(path)].assign(bytes.begin(), bytes.end());
}

// Returns a view into the stored vector, good only until the file is next changed; copy the bytes
// to keep them longer.
std::span<const std::uint8_t> MemoryFileSystem::bytes(const std::string& path) const {
    const auto it = files_.find(files::path_normal(path));
    if (it == files_.end()) return {};
    return it->second;
}

// Takes any path without asking whether a folder exists there. program_folder reports the same
// value.
files::Status MemoryFileSystem::set_current_folder(const std::string& path) {
    current_ = files::path_normal(path);
    return {};
}

std::vector<std::uint8_t>* MemoryFileSystem::find(const std::string& path) {
    const auto it = files_.find(files::path_normal(path));
    return it == files_.end() ? nullptr : &it->second;
}

files::Handle MemoryFileSystem::open(std::vector<std::uint8_t>& file) {
    // Numbers only count up, so a closed handle's number does not come to mean another file.
    const files::Handle h = next_++;
    // The pointer holds as long as the entry stays in files_; adding other files does not move a
    // map's elements.
    handles_.emplace(h, Open{&file});
    return h;
}

MemoryFileSystem::Open* MemoryFileSystem::handle(files::Handle h) {
    const auto it = handles_.find(h);
    return it == handles_.end() ? nullptr : &it->second;
}

files::Result<files::Handle> MemoryFileSystem::open_records(const std::string& path) {
    // Indexing the map makes a missing file, empty, so this open succeeds where open_bytes would
    // report no such file.
    return open(files_[files::path_normal(path)]);
}

files::Result<files::Handle> MemoryFileSystem::create_records(const std::string& path) {
    std::vector<std::uint8_t>& file = files_[files::path_normal(path)];
    // Empties the vector in place: a handle already open on this path now sees an empty file.
    file.clear();
    return open(file);
}

files::Status MemoryFileSystem::replace(const std::string& from, const std::string& to) {
    const auto it = files_.find(files::path_normal(from));
    if (it == files_.end()) return std::errc::no_such_file_or_directory;
    // The bytes are taken out before the entry is erased and the target looked up last, so
    // replacing a path by itself keeps its contents.
    std::vector<std::uint8_t> moved = std::move(it->second);
    files_.erase(it);
    files_[files::path_normal(to)] = std::move(moved);
    return {};
}

files::FileKind MemoryFileSystem::file_kind(const std::string& path) {
    return files_.contains(files::path_normal(path)) ? files::FileKind::File
                                                     : files::FileKind::Missing;
}

files::Status MemoryFileSystem::read_record(files::Handle h, int n,
                                            std::span<std::uint8_t, files::kRecordLength> out) {
    Open* o = handle(h);
    if (!o) return std::errc::bad_file_descriptor;
    if (n < 1) return std::errc::invalid_argument;
    // Zeros go in first, so a record partly or wholly past the end still succeeds. With one full
    // record and 5 bytes more, record 2 is those 5 bytes and then zeros, and record 3 is all
    // zeros.
    std::fill(out.begin(), out.end(), 0);
    // Records count from 1, so record 1 starts at offset 0; the test above keeps n - 1 from going
    // negative.
    const std::size_t at = static_cast<std::size_t>(n - 1) * files::kRecordLength;
    const std::vector<std::uint8_t>& file = *o->file;
    if (at < file.size()) {
        const std::size_t count = std::min(files::kRecordLength, file.size() - at);
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), count, out.begin());
    }
    return {};
}

files::Status MemoryFileSystem::write_record(
    files::Handle h, int n, std::span<const std::uint8_t, files::kRecordLength> in) {
    Open* o = handle(h);
    if (!o) return std::errc::bad_file_descriptor;
    if (n < 1) return std::errc::invalid_argument;
    const std::size_t at = static_cast<std::size_t>(n - 1) * files::kRecordLength;
    std::vector<std::uint8_t>& file = *o->file;
    // Only ever grows the file, and resize fills the gap with zeros: record 3 written to an empty
    // file leaves two zero records before it.
    if (file.size() < at + in.size()) file.resize(at + in.size());
    std::copy(in.begin(), in.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return {};
}

files::Result<files::Handle> MemoryFileSystem::open_bytes(const std::string& path,
                                                          files::OpenMode mode) {
    std::vector<std::uint8_t>* file = find(path);
    if (!file) return std::errc::no_such_file_or_directory;
    if (mode != files::OpenMode::ReadOnly) return std::errc::read_only_file_system;
    return open(*file);
}

files::Result<std::uint8_t> MemoryFileSystem::read_byte(files::Handle h, std::int64_t p) {
    Open* o = handle(h);
    if (!o) return std::errc::bad_file_descriptor;
    // Positions count from 1: in a file of 10 bytes, 1 to 10 are readable, and 0 and 11 are out of
    // range.
    if (p < 1 || p > static_cast<std::int64_t>(o->file->size())) {
        return std::errc::result_out_of_range;
    }
    return (*o->file)[static_cast<std::size_t>(p - 1)];
}

std::int64_t MemoryFileSystem::kernel_failure(std::errc error) {
    // Stays until the next failure; a successful call does not clear it, so it means something
    // only right after a call has failed.
    last_error_ = std::make_error_code(error);
    return -1;
}

files::Handle MemoryFileSystem::OpenFile(const std::string& path, files::OpenMode mode) {
    std::vector<std::uint8_t>* file = find(path);
    if (!file || mode != files::OpenMode::ReadOnly) {
        kernel_failure(file ? std::errc::read_only_file_system
                            : std::errc::no_such_file_or_directory);
        return files::kNoHandle;
    }
    return open(*file);
}

std::int64_t MemoryFileSystem::GetFileSize(files::Handle h) {
    Open* o = handle(h);
    if (!o) return kernel_failure(std::errc::bad_file_descriptor);
    return static_cast<std::int64_t>(o->file->size());
}

std::int64_t MemoryFileSystem::_llseek(files::Handle h, std::int64_t offset) {
    Open* o = handle(h);
    if (!o) return kernel_failure(std::errc::bad_file_descriptor);
    if (offset < 0) return kernel_failure(std::errc::invalid_argument);
    // A position past the end is accepted here; _lread then reports 0 bytes.
    o->position = static_cast<std::size_t>(offset);
    return offset;
}

std::int64_t MemoryFileSystem::_lread(files::Handle h, std::span<std::uint8_t> out) {
    Open* o = handle(h);
    if (!o) return kernel_failure(std::errc::bad_file_descriptor);
    const std::vector<std::uint8_t>& file = *o->file;
    if (o->position >= file.size()) return 0;  // at the end, or the file was cut since
    // The test above keeps this unsigned subtraction from wrapping round. The count may be less
    // than asked for, so callers loop until they have enough.
    const std::size_t count = std::min(out.size(), file.size() - o->position);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(o->position), count, out.begin());
    o->position += count;
    return static_cast<std::int64_t>(count);
}

files::Status MemoryFileSystem::CloseHandle(files::Handle h) {
    // Closing a handle twice finds nothing the second time and returns the error, without touching
    // last_error_.
    if (handles_.erase(h) != 1) return std::errc::bad_file_descriptor;
    return {};
}

}  // namespace qvn::fuzz
