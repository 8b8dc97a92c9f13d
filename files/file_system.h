// The file services the program relies on, as one interface: listing a folder by pattern,
// renaming without ever replacing, deleting by name or pattern, the current and the
// program's folder, record files of 1000-byte records, byte files, and the four kernel
// calls of the mech-file reader. Every failure comes back as a result that keeps its cause
// (files/result.h); nothing throws.
//
// Every open is made so that it cannot block, and only a regular file is ever opened: a
// folder, a FIFO or a device under a file's name fails as a missing file does.
//
// PosixFileSystem (files/posix_file_system.h) is the real one; FaultyFileSystem
// (test_support/faulty_file_system.h) wraps any FileSystem and makes chosen calls fail in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "files/result.h"

namespace qvn::files {

// Record files (settings, notes) have records of this many bytes.
inline constexpr std::size_t kRecordLength = 1000;

// Handles are small positive numbers; 0 is never a valid handle.
using Handle = int;
inline constexpr Handle kNoHandle = 0;

enum class OpenMode { ReadOnly, ReadWrite };

// What tells one state of a file from another without reading it: the same file (device
// and inode), its size, and the times of its last write and last change.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// What a path names: nothing, a regular file, a folder, or something else (a device, a
// FIFO, a socket), links followed.
enum class FileKind { Missing, File, Folder, Other };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The plain file names (no folder) in folder that match pattern, "?" one character and
    // "*" any run, letter case ignored; in ascending name order, case ignored; folders are
    // not entries. Fails when the folder can't be read.
    virtual Result<std::vector<std::string>> list_files(const std::string& folder,
                                                        const std::string& pattern) = 0;
    // The sub-folders of folder, in ascending name order, case ignored; fails when the
    // folder can't be read.
    virtual Result<std::vector<std::string>> list_folders(const std::string& folder) = 0;
    virtual bool folder_exists(const std::string& path) = 0;
    // What path names; Missing also when it can't be looked at.
    virtual FileKind file_kind(const std::string& path) = 0;

    // Renames within a folder. Fails, changing nothing, when from is missing, the new name
    // is taken (in any letter case) or access is refused. Never replaces a file. A rename
    // to the file's own name succeeds and touches nothing. A taken name fails with
    // std::errc::file_exists.
    virtual Status rename(const std::string& from, const std::string& to) = 0;
    virtual Status remove(const std::string& path) = 0;
    // Deletes every file in folder that matches pattern; fails when none matched
    // (std::errc::no_such_file_or_directory) or a deletion failed (its cause).
    virtual Status remove_matching(const std::string& folder, const std::string& pattern) = 0;

    virtual std::string current_folder() = 0;
    virtual Status set_current_folder(const std::string& path) = 0;
    // The folder that holds the program.
    virtual std::string program_folder() = 0;

    // Record files: opened for reading and writing, a missing file created empty.
    virtual Result<Handle> open_records(const std::string& path) = 0;
    // A record file opened empty: created when missing, emptied when there.
    virtual Result<Handle> create_records(const std::string& path) = 0;
    // Renames from to to, replacing to: for the program's own files only, so that a file
    // written whole under another name takes the place of the old one at once. What was
    // written to from is on the disk before the old file goes.
    virtual Status replace(const std::string& from, const std::string& to) = 0;
    // Record n, counted from 1. A record, or the part of one, beyond the end reads as zero
    // bytes. Fails when the handle or the read fails.
    virtual Status read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) = 0;
    virtual Status write_record(Handle h, int n,
                                std::span<const std::uint8_t, kRecordLength> in) = 0;

    // Byte files: an existing file only, never created.
    virtual Result<Handle> open_bytes(const std::string& path, OpenMode mode) = 0;
    // The byte at position p, counted from 1; fails beyond the end or when the read fails.
    virtual Result<std::uint8_t> read_byte(Handle h, std::int64_t p) = 0;
    // Writes bytes from position p on, counted from 1, in one write: a program killed
    // meanwhile leaves all of them or none.
    virtual Status write_bytes(Handle h, std::int64_t p, std::span<const std::uint8_t> bytes) = 0;

    // The kernel calls as the mech-file reader uses them. A handle sees the file at the
    // size it had when it was opened: reads end there.
    // OpenFile: a handle, or kNoHandle when the file can't be opened in that mode.
    virtual Handle OpenFile(const std::string& path, OpenMode mode) = 0;
    // GetFileSize: the size in bytes, -1 for a failed handle.
    virtual std::int64_t GetFileSize(Handle h) = 0;
    // _llseek: moves the handle's position to offset bytes from the start of the file; the
    // new position, -1 for a failed handle or a negative offset.
    virtual std::int64_t _llseek(Handle h, std::int64_t offset) = 0;
    // _lread: up to out.size() bytes from the handle's position; the count read, -1 on failure.
    virtual std::int64_t _lread(Handle h, std::span<std::uint8_t> out) = 0;
    // GetLastError: why the latest of the four calls above that failed did so.
    virtual std::error_code GetLastError() = 0;

    // Closes any handle of the calls above; fails for a handle that isn't open.
    virtual Status CloseHandle(Handle h) = 0;

    // The stamp of the file behind an open handle, as it was opened; nullopt on failure.
    virtual std::optional<FileStamp> handle_stamp(Handle h) = 0;
    // The stamp of the regular file at path, found without opening it; nullopt when there
    // is none.
    virtual std::optional<FileStamp> file_stamp(const std::string& path) = 0;

    // The renames of one operation follow until the run ends (runs nest). A file system
    // may then check once what another program did to the folder, at the run's first
    // rename, and rely on its own renames' results until the end: each rename still
    // refuses a taken name and never replaces a file. One that holds nothing ignores it.
    virtual void begin_rename_run() {}
    virtual void end_rename_run() {}
};

// A run of renames (FileSystem::begin_rename_run) for as long as it lives.
class RenameRun {
public:
    explicit RenameRun(FileSystem& fs) : fs_(fs) { fs_.begin_rename_run(); }
    ~RenameRun() { fs_.end_rename_run(); }
    RenameRun(const RenameRun&) = delete;
    RenameRun& operator=(const RenameRun&) = delete;

private:
    FileSystem& fs_;
};

}  // namespace qvn::files
