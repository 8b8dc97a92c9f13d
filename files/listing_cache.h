// The file services with the folder's names kept for one stretch of a handler: the first
// listing of a folder in a stretch reads it whole, and every listing of it after that, by
// any pattern, is answered from those names without going to the disk. A call that may
// add, remove or rename a file forgets them, and so does the end of the stretch
// (toolkit::Desktop::handler_stretch), after which another program may have been at work.
// Everything else goes straight through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "toolkit/desktop.h"

namespace qvn::files {

class ListingCache final : public FileSystem {
public:
    ListingCache(FileSystem& inner, const toolkit::Desktop& desktop)
        : inner_(inner), desktop_(desktop) {}

    Result<std::vector<std::string>> list_files(const std::string& folder,
                                                const std::string& pattern) override;
    Result<std::vector<std::string>> list_folders(const std::string& folder) override {
        return inner_.list_folders(folder);
    }
    bool folder_exists(const std::string& path) override { return inner_.folder_exists(path); }
    FileKind file_kind(const std::string& path) override { return inner_.file_kind(path); }

    Status rename(const std::string& from, const std::string& to) override;
    Status remove(const std::string& path) override;
    Status remove_matching(const std::string& folder, const std::string& pattern) override;

    std::string current_folder() override { return inner_.current_folder(); }
    Status set_current_folder(const std::string& path) override;
    std::string program_folder() override { return inner_.program_folder(); }

    // Opening a record file creates it when missing.
    Result<Handle> open_records(const std::string& path) override;
    Result<Handle> create_records(const std::string& path) override;
    Status replace(const std::string& from, const std::string& to) override;
    Status read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) override {
        return inner_.read_record(h, n, out);
    }
    Status write_record(Handle h, int n, std::span<const std::uint8_t, kRecordLength> in) override {
        return inner_.write_record(h, n, in);
    }

    Result<Handle> open_bytes(const std::string& path, OpenMode mode) override {
        return inner_.open_bytes(path, mode);
    }
    Result<std::uint8_t> read_byte(Handle h, std::int64_t p) override {
        return inner_.read_byte(h, p);
    }
    Status write_bytes(Handle h, std::int64_t p, std::span<const std::uint8_t> bytes) override {
        return inner_.write_bytes(h, p, bytes);
    }

    Handle OpenFile(const std::string& path, OpenMode mode) override {
        return inner_.OpenFile(path, mode);
    }
    std::int64_t GetFileSize(Handle h) override { return inner_.GetFileSize(h); }
    std::int64_t _llseek(Handle h, std::int64_t offset) override {
        return inner_._llseek(h, offset);
    }
    std::int64_t _lread(Handle h, std::span<std::uint8_t> out) override {
        return inner_._lread(h, out);
    }
    std::error_code GetLastError() override { return inner_.GetLastError(); }
    Status CloseHandle(Handle h) override { return inner_.CloseHandle(h); }

    std::optional<FileStamp> handle_stamp(Handle h) override { return inner_.handle_stamp(h); }
    std::optional<FileStamp> file_stamp(const std::string& path) override {
        return inner_.file_stamp(path);
    }
    void begin_rename_run() override { inner_.begin_rename_run(); }
    void end_rename_run() override { inner_.end_rename_run(); }

private:
    void forget() { stretch_ = 0; }

    FileSystem& inner_;
    const toolkit::Desktop& desktop_;
    // The stretch the names were read in; 0 while none are kept.
    std::uint64_t stretch_ = 0;
    std::string folder_;
    // Every file of folder_, in the listing order.
    std::vector<std::string> names_;
};

}  // namespace qvn::files
