// A FileSystem for tests that forwards to another one and makes chosen calls fail.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_system.h"

namespace qvn::files {

// Forwards every call to the wrapped file system, counts the calls of each kind and fails
// the ones chosen: the n-th call of a kind, or every call of a kind on a given file name
// or full path. A failed call changes nothing and returns the failure value with the error
// code chosen (an I/O error unless told otherwise; the kernel calls leave it for
// GetLastError). The folder calls (current, set current, program's folder) are forwarded as
// they are.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Op {
        List,    // list_files, list_folders, folder_exists, file_kind
        Open,    // open_records, create_records, open_bytes, OpenFile
        Rename,  // rename, replace: matched on the old or the new path
        Remove,  // remove, remove_matching
        Read,    // read_record, read_byte, GetFileSize, _llseek, _lread
        Write,   // write_record, write_bytes
        Close,   // CloseHandle
    };

    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Fails the n-th call of op, counted from 1 since this object was made.
    void fail_nth(Op op, int n, std::error_code error = io_error()) {
        nth_[index(op)][n] = failure(error);
    }
    // Fails every call of op whose path is name, or whose file name is name. Reads and
    // writes go by the path their handle was opened with; remove_matching keeps the
    // matching files of that name and deletes the others.
    void fail_on(Op op, std::string name, std::error_code error = io_error()) {
        names_[index(op)][std::move(name)] = failure(error);
    }
    // Fails every call of op.
    void fail_all(Op op, std::error_code error = io_error()) { all_[index(op)] = failure(error); }
    // Fails every opening in mode as a read-only file refuses ReadWrite (permission denied);
    // the record files open for reading and writing.
    void refuse_opening(OpenMode mode) { refused_[mode_index(mode)] = true; }
    // Fails the n-th call of any kind, counted from 1 since this object was made.
    void fail_call(int n, std::error_code error = io_error()) { calls_[n] = failure(error); }
    // Stops the file work at the n-th call of any kind, counted from 1 since this object was
    // made: that call and every later one fail, as if the program had been killed there.
    void stop_at(int n) { stop_at_ = n; }
    // Forgets every chosen failure; the counts stay.
    void clear_failures();

    // The calls of op so far, failed ones included.
    int calls(Op op) const { return counts_[index(op)]; }
    // The calls of every kind so far.
    int calls() const { return total_; }
    // The calls of op that were made to fail.
    int failures(Op op) const { return failed_[index(op)]; }

    Result<std::vector<std::string>> list_files(const std::string& folder,
                                                const std::string& pattern) override;
    Result<std::vector<std::string>> list_folders(const std::string& folder) override;
    bool folder_exists(const std::string& path) override;
    // A failed look finds nothing there.
    FileKind file_kind(const std::string& path) override;

    Status rename(const std::string& from, const std::string& to) override;
    Status remove(const std::string& path) override;
    Status remove_matching(const std::string& folder, const std::string& pattern) override;

    std::string current_folder() override { return inner_.current_folder(); }
    Status set_current_folder(const std::string& path) override {
        return inner_.set_current_folder(path);
    }
    std::string program_folder() override { return inner_.program_folder(); }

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

    // Stamps are forwarded as they are: without one a load only reads its file again.
    std::optional<FileStamp> handle_stamp(Handle h) override { return inner_.handle_stamp(h); }
    std::optional<FileStamp> file_stamp(const std::string& path) override {
        return inner_.file_stamp(path);
    }
    // Runs are forwarded: they are no calls of the file work and fail never.
    void begin_rename_run() override { inner_.begin_rename_run(); }
    void end_rename_run() override { inner_.end_rename_run(); }

private:
    static constexpr std::size_t kOps = 7;
    static std::size_t index(Op op) { return static_cast<std::size_t>(op); }
    static std::size_t mode_index(OpenMode mode) { return static_cast<std::size_t>(mode); }
    // fails for an opening in mode.
    std::error_code open_fails(const std::string& path, OpenMode mode);
    static std::error_code io_error() { return std::make_error_code(std::errc::io_error); }

    // Counts a call of op on the given paths; the code to fail it with, or the zero code
    // when it goes through.
    std::error_code fails(Op op, std::initializer_list<const std::string*> paths);
    std::error_code named(Op op, const std::string& path) const;
    const std::string& path_of(Handle h) const;
    // A kernel call's failure value, its cause kept for GetLastError.
    template <class T>
    T kernel_failure(std::error_code error, T value) {
        last_error_ = error;
        return value;
    }
    // The outcome of a forwarded kernel call: a failure's cause comes from the inner one.
    template <class T>
    T kernel_result(T value, T failed) {
        if (value == failed) last_error_ = inner_.GetLastError();
        return value;
    }

    FileSystem& inner_;
    std::array<std::map<int, std::error_code>, kOps> nth_;
    std::array<std::map<std::string, std::error_code>, kOps> names_;
    std::array<std::error_code, kOps> all_{};
    std::array<bool, 2> refused_{};
    std::array<int, kOps> counts_{};
    std::array<int, kOps> failed_{};
    std::map<int, std::error_code> calls_;
    int total_ = 0;
    int stop_at_ = 0;
    std::map<Handle, std::string> opened_;
    std::error_code last_error_;
};

}  // namespace qvn::files

namespace qvn::test_support {
using files::FaultyFileSystem;
}  // namespace qvn::test_support
