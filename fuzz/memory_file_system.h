// A FileSystem for the fuzz targets that keeps its files in memory, so that an input costs
// no disk write. It serves what the decoders use: the kernel calls of the readers, byte
// reads and record files, which a file written whole may replace. Listings, renames,
// removals and byte writes fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "files/file_system.h"

namespace qvn::fuzz {

class MemoryFileSystem final : public files::FileSystem {
public:
    // The file at path now holds bytes, made or replaced.
    void put(const std::string& path, std::span<const std::uint8_t> bytes);
    // The bytes of the file at path; empty when there is none.
    std::span<const std::uint8_t> bytes(const std::string& path) const;
    int open_count() const { return static_cast<int>(handles_.size()); }

    files::Result<std::vector<std::string>> list_files(const std::string&,
                                                       const std::string&) override {
        return kUnsupported;
    }
    files::Result<std::vector<std::string>> list_folders(const std::string&) override {
        return kUnsupported;
    }
    bool folder_exists(const std::string&) override { return false; }
    files::FileKind file_kind(const std::string& path) override;
    files::Status rename(const std::string&, const std::string&) override { return kUnsupported; }
    files::Status remove(const std::string&) override { return kUnsupported; }
    files::Status remove_matching(const std::string&, const std::string&) override {
        return kUnsupported;
    }

    std::string current_folder() override { return current_; }
    files::Status set_current_folder(const std::string& path) override;
    std::string program_folder() override { return current_; }

    files::Result<files::Handle> open_records(const std::string& path) override;
    files::Result<files::Handle> create_records(const std::string& path) override;
    files::Status replace(const std::string& from, const std::string& to) override;
    files::Status read_record(files::Handle h, int n,
                              std::span<std::uint8_t, files::kRecordLength> out) override;
    files::Status write_record(files::Handle h, int n,
                               std::span<const std::uint8_t, files::kRecordLength> in) override;

    files::Result<files::Handle> open_bytes(const std::string& path, files::OpenMode mode) override;
    files::Result<std::uint8_t> read_byte(files::Handle h, std::int64_t p) override;
    files::Status write_bytes(files::Handle, std::int64_t, std::span<const std::uint8_t>) override {
        return kUnsupported;
    }

    files::Handle OpenFile(const std::string& path, files::OpenMode mode) override;
    std::int64_t GetFileSize(files::Handle h) override;
    std::int64_t _llseek(files::Handle h, std::int64_t offset) override;
    std::int64_t _lread(files::Handle h, std::span<std::uint8_t> out) override;
    std::error_code GetLastError() override { return last_error_; }
    files::Status CloseHandle(files::Handle h) override;
    // No times here: without a stamp every load reads its file.
    std::optional<files::FileStamp> handle_stamp(files::Handle) override { return std::nullopt; }
    std::optional<files::FileStamp> file_stamp(const std::string&) override { return std::nullopt; }

private:
    struct Open {
        std::vector<std::uint8_t>* file;
        std::size_t position = 0;
    };

    std::vector<std::uint8_t>* find(const std::string& path);
    files::Handle open(std::vector<std::uint8_t>& file);
    Open* handle(files::Handle h);

    // Keyed by the plain path, so that "//a" and "/a" name one file as on disk.
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::map<files::Handle, Open> handles_;
    files::Handle next_ = 1;
    std::string current_ = "/";
    std::error_code last_error_;

    static constexpr std::errc kUnsupported = std::errc::operation_not_supported;
    // A kernel call's failure, kept for GetLastError.
    std::int64_t kernel_failure(std::errc error);
};

}  // namespace qvn::fuzz
