// A FileSystem for tests that forwards to another one and makes chosen calls fail.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "files/file_system.h"

namespace qvn::files {

// Forwards every call to the wrapped file system, counts the calls of each kind and fails
// the ones chosen: the n-th call of a kind, or every call of a kind on a given file name
// or full path. A failed call changes nothing and returns the failure value. The folder
// calls (current, set current, program's folder) are forwarded as they are.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Op {
        List,    // list_files, list_folders, folder_exists
        Open,    // open_records, open_bytes, OpenFile
        Rename,  // rename: matched on the old or the new path
        Remove,  // remove, remove_matching
        Read,    // read_record, read_byte, GetFileSize, _lread
        Write,   // write_record, write_byte
        Close,   // CloseHandle
    };

    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Fails the n-th call of op, counted from 1 since this object was made.
    void fail_nth(Op op, int n) { nth_[index(op)].insert(n); }
    // Fails every call of op whose path is name, or whose file name is name. Reads and
    // writes go by the path their handle was opened with; remove_matching keeps the
    // matching files of that name and deletes the others.
    void fail_on(Op op, std::string name) { names_[index(op)].insert(std::move(name)); }
    // Fails every call of op.
    void fail_all(Op op) { all_[index(op)] = true; }
    // Fails the n-th call of any kind, counted from 1 since this object was made.
    void fail_call(int n) { calls_.insert(n); }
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

    std::optional<std::vector<std::string>> list_files(const std::string& folder,
                                                       const std::string& pattern) override;
    std::optional<std::vector<std::string>> list_folders(const std::string& folder) override;
    bool folder_exists(const std::string& path) override;

    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool remove_matching(const std::string& folder, const std::string& pattern) override;

    std::string current_folder() override { return inner_.current_folder(); }
    bool set_current_folder(const std::string& path) override {
        return inner_.set_current_folder(path);
    }
    std::string program_folder() override { return inner_.program_folder(); }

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

    // Stamps are forwarded as they are: without one a load only reads its file again.
    std::optional<FileStamp> handle_stamp(Handle h) override { return inner_.handle_stamp(h); }
    std::optional<FileStamp> file_stamp(const std::string& path) override {
        return inner_.file_stamp(path);
    }

private:
    static constexpr std::size_t kOps = 7;
    static std::size_t index(Op op) { return static_cast<std::size_t>(op); }

    // Counts a call of op on the given paths and says whether it is to fail.
    bool fails(Op op, std::initializer_list<const std::string*> paths);
    bool named(Op op, const std::string& path) const;
    const std::string& path_of(Handle h) const;

    FileSystem& inner_;
    std::array<std::set<int>, kOps> nth_;
    std::array<std::set<std::string>, kOps> names_;
    std::array<bool, kOps> all_{};
    std::array<int, kOps> counts_{};
    std::array<int, kOps> failed_{};
    std::set<int> calls_;
    int total_ = 0;
    int stop_at_ = 0;
    std::map<Handle, std::string> opened_;
};

}  // namespace qvn::files
