// A FileSystem for the fuzz targets that keeps its files in memory, so that an input costs
// no disk write. It serves what the decoders use: the kernel calls of the readers, byte
// reads and record files. Listings, renames, removals and byte writes fail.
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

    std::optional<std::vector<std::string>> list_files(const std::string&,
                                                       const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> list_folders(const std::string&) override {
        return std::nullopt;
    }
    bool folder_exists(const std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool remove(const std::string&) override { return false; }
    bool remove_matching(const std::string&, const std::string&) override { return false; }

    std::string current_folder() override { return current_; }
    bool set_current_folder(const std::string& path) override;
    std::string program_folder() override { return current_; }

    std::optional<files::Handle> open_records(const std::string& path) override;
    bool read_record(files::Handle h, int n,
                     std::span<std::uint8_t, files::kRecordLength> out) override;
    bool write_record(files::Handle h, int n,
                      std::span<const std::uint8_t, files::kRecordLength> in) override;

    std::optional<files::Handle> open_bytes(const std::string& path, files::OpenMode mode) override;
    std::optional<std::uint8_t> read_byte(files::Handle h, std::int64_t p) override;
    bool write_byte(files::Handle, std::int64_t, std::uint8_t) override { return false; }

    files::Handle OpenFile(const std::string& path, files::OpenMode mode) override;
    std::int64_t GetFileSize(files::Handle h) override;
    std::int64_t _lread(files::Handle h, std::span<std::uint8_t> out) override;
    bool CloseHandle(files::Handle h) override;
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
};

}  // namespace qvn::fuzz
