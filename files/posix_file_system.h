// The file services over POSIX: the real FileSystem of the program on Linux.
#pragma once

#include <map>
#include <string>

#include "files/file_system.h"

namespace qvn::files {

// Implements FileSystem with POSIX calls. Patterns go to fnmatch with case folded; names
// are ordered with ASCII case folded. A rename never replaces a file and refuses a name
// taken in another letter case, as a case-blind file system would. Not thread-safe: the
// program calls it from its one UI thread.
class PosixFileSystem final : public FileSystem {
public:
    PosixFileSystem() = default;
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    std::optional<std::vector<std::string>> list_files(const std::string& folder,
                                                       const std::string& pattern) override;
    std::optional<std::vector<std::string>> list_folders(const std::string& folder) override;
    bool folder_exists(const std::string& path) override;

    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool remove_matching(const std::string& folder, const std::string& pattern) override;

    std::string current_folder() override;
    bool set_current_folder(const std::string& path) override;
    std::string program_folder() override;

    std::optional<Handle> open_records(const std::string& path) override;
    bool read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) override;
    bool write_record(Handle h, int n, std::span<const std::uint8_t, kRecordLength> in) override;

    std::optional<Handle> open_bytes(const std::string& path, OpenMode mode) override;
    std::optional<std::uint8_t> read_byte(Handle h, std::int64_t p) override;
    bool write_byte(Handle h, std::int64_t p, std::uint8_t value) override;

    Handle OpenFile(const std::string& path, OpenMode mode) override;
    std::int64_t GetFileSize(Handle h) override;
    std::int64_t _lread(Handle h, std::span<std::uint8_t> out) override;
    bool CloseHandle(Handle h) override;

    std::optional<FileStamp> handle_stamp(Handle h) override;
    std::optional<FileStamp> file_stamp(const std::string& path) override;

    // The number of handles open now.
    int open_count() const { return static_cast<int>(handles_.size()); }

private:
    // What a handle was opened as; each call takes only its own kind.
    enum class Kind { Records, Bytes, Kernel };

    Handle add_handle(int fd, Kind kind);
    // The descriptor behind h when it is open as kind, else -1.
    int descriptor(Handle h, Kind kind) const;

    std::map<Handle, std::pair<int, Kind>> handles_;
};

// True when a and b are equal with ASCII letters compared without case.
bool equal_ignoring_case(const std::string& a, const std::string& b);
// Ascending order with ASCII letters compared without case; equal names then by bytes.
bool less_ignoring_case(const std::string& a, const std::string& b);

}  // namespace qvn::files
