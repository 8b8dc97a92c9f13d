// The file services over POSIX: the real FileSystem of the program on Linux.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "files/file_system.h"
#include "files/taken_names.h"

namespace qvn::files {

// How the rename keeps from replacing a file: the kernel's no-replace rename, falling back
// to a hard link and an unlink where a file system doesn't offer it (an NTFS volume under
// ntfs-3g); or that fallback always, so that it is tried where the kernel's would do.
enum class NoReplaceRename { Kernel, LinkFallback };

// Implements FileSystem with POSIX calls. Patterns go to fnmatch with case folded; names
// are ordered with ASCII case folded. A rename never replaces a file and refuses a name
// taken in another letter case, as a case-blind file system would; the names of the folder
// renamed into are held between renames, and a run of renames asks the folder once.
// Failures carry the errno of the failed call. Not thread-safe: the program calls it from
// its one UI thread.
class PosixFileSystem final : public FileSystem {
public:
    explicit PosixFileSystem(NoReplaceRename rename_way = NoReplaceRename::Kernel)
        : rename_way_(rename_way) {}
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    Result<std::vector<std::string>> list_files(const std::string& folder,
                                                const std::string& pattern) override;
    Result<std::vector<std::string>> list_folders(const std::string& folder) override;
    bool folder_exists(const std::string& path) override;
    FileKind file_kind(const std::string& path) override;

    Status rename(const std::string& from, const std::string& to) override;
    Status remove(const std::string& path) override;
    Status remove_matching(const std::string& folder, const std::string& pattern) override;

    std::string current_folder() override;
    Status set_current_folder(const std::string& path) override;
    std::string program_folder() override;

    Result<Handle> open_records(const std::string& path) override;
    Result<Handle> create_records(const std::string& path) override;
    Status replace(const std::string& from, const std::string& to) override;
    Status read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) override;
    Status write_record(Handle h, int n, std::span<const std::uint8_t, kRecordLength> in) override;

    Result<Handle> open_bytes(const std::string& path, OpenMode mode) override;
    Result<std::uint8_t> read_byte(Handle h, std::int64_t p) override;
    Status write_bytes(Handle h, std::int64_t p, std::span<const std::uint8_t> bytes) override;

    Handle OpenFile(const std::string& path, OpenMode mode) override;
    std::int64_t GetFileSize(Handle h) override;
    std::int64_t _llseek(Handle h, std::int64_t offset) override;
    std::int64_t _lread(Handle h, std::span<std::uint8_t> out) override;
    std::error_code GetLastError() override { return last_error_; }
    Status CloseHandle(Handle h) override;

    std::optional<FileStamp> handle_stamp(Handle h) override;
    std::optional<FileStamp> file_stamp(const std::string& path) override;

    void begin_rename_run() override { names_.begin_run(); }
    void end_rename_run() override { names_.end_run(); }

    // The number of handles open now.
    int open_count() const { return static_cast<int>(handles_.size()); }

private:
    // What a handle was opened as; each call takes only its own kind.
    enum class Kind { Records, Bytes, Kernel };
    // An open file as its handle knows it: the size comes from the open and grows with
    // our own writes, so no call asks the file again or reads past its end.
    struct Open {
        int fd;
        Kind kind;
        std::int64_t size;
        std::int64_t position;  // of the kernel calls; the others say where
        FileStamp stamp;        // as the open found it
    };

    Result<Handle> open_as(const std::string& path, int flags, Kind kind);
    // The open file behind h when it is open as kind, else nullptr.
    Open* opened(Handle h, Kind kind);
    // A kernel call's failure: kept for GetLastError.
    std::int64_t kernel_failure(std::error_code error);

    NoReplaceRename rename_way_;
    std::map<Handle, Open> handles_;
    TakenNames names_;
    std::error_code last_error_;
};

// Ascending order with ASCII letters compared without case; equal names then by bytes.
bool less_ignoring_case(const std::string& a, const std::string& b);

}  // namespace qvn::files
