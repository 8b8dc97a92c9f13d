// The file services over POSIX descriptors and directory streams.
#include "files/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>

#include "files/path.h"
#include "files/pattern.h"
#include "toolkit/ascii.h"

namespace qvn::files {

namespace {

unsigned char fold(char c) {
    return static_cast<unsigned char>(toolkit::ascii_lower(c));
}

// Closes a directory stream on every way out.
class Dir {
public:
    explicit Dir(const std::string& path) : dir_(::opendir(path.c_str())) {}
    ~Dir() {
        if (dir_ != nullptr) ::closedir(dir_);
    }
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;

    bool ok() const { return dir_ != nullptr; }
    int fd() const { return ::dirfd(dir_); }
    // Calls visit with every name but "." and ".." and its type as the folder tells it
    // (DT_UNKNOWN where the file system doesn't); false when reading failed.
    bool each(const std::function<void(const char*, unsigned char)>& visit) {
        for (;;) {
            errno = 0;
            const dirent* e = ::readdir(dir_);
            if (e == nullptr) return errno == 0;
            const std::string_view name = e->d_name;
            if (name == "." || name == "..") continue;
            visit(e->d_name, e->d_type);
        }
    }

private:
    DIR* dir_;
};

// The names in folder whose stat (links followed) passes keep, in case-blind order.
std::optional<std::vector<std::string>> list_where(const std::string& folder,
                                                   const std::function<bool(const char*)>& want,
                                                   bool (*keep)(mode_t)) {
    Dir dir(folder);
    if (!dir.ok()) return std::nullopt;
    std::vector<std::string> names;
    const bool read = dir.each([&](const char* name, unsigned char type) {
        if (!want(name)) return;
        // The folder's own word on the type saves a stat a name; links and file systems
        // that don't say are asked.
        if (type == DT_REG || type == DT_DIR) {
            if (keep(type == DT_REG ? S_IFREG : S_IFDIR)) names.emplace_back(name);
            return;
        }
        struct stat st {};
        if (::fstatat(dir.fd(), name, &st, 0) != 0) return;  // a dangling link: no entry
        if (keep(st.st_mode)) names.emplace_back(name);
    });
    if (!read) return std::nullopt;
    std::sort(names.begin(), names.end(), less_ignoring_case);
    return names;
}

bool is_file(mode_t m) {
    return S_ISREG(m);
}
bool is_folder(mode_t m) {
    return S_ISDIR(m);
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Renames without replacing: -1 with errno set when the kernel or the file system can't.
int rename_noreplace(const char* from, const char* to) {
#if defined(__GLIBC__) && defined(RENAME_NOREPLACE)
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#elif defined(SYS_renameat2)
    constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE of <linux/fs.h>
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, kNoReplace));
#else
    errno = ENOSYS;
    return -1;
#endif
}

// For a file system without the no-replace rename: a hard link can't replace either.
bool rename_by_link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return true;
        ::unlink(to.c_str());  // put things back as they were
        return false;
    }
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != EOPNOTSUPP) return false;
    // Neither kind of rename is offered: look first. Only a race can slip in between.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0 || errno != ENOENT) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool read_full_at(int fd, std::uint8_t* out, std::size_t size, off_t at, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t r = ::pread(fd, out + got, size - got, at + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool write_full_at(int fd, const std::uint8_t* in, std::size_t size, off_t at) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t r = ::pwrite(fd, in + done, size - done, at + static_cast<off_t>(done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += static_cast<std::size_t>(r);
    }
    return true;
}

// Opens path as a regular file only: a folder or a device is no file of ours.
int open_regular(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool equal_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return fold(x) == fold(y); });
}

bool less_ignoring_case(const std::string& a, const std::string& b) {
    const auto folded = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return fold(x) < fold(y); });
    if (folded) return true;
    if (!equal_ignoring_case(a, b)) return false;
    return a < b;  // names differing in case only: a stable order all the same
}

PosixFileSystem::~PosixFileSystem() {
    for (const auto& [h, entry] : handles_)
        ::close(entry.first);
}

std::optional<std::vector<std::string>> PosixFileSystem::list_files(const std::string& folder,
                                                                    const std::string& pattern) {
    return list_where(
        folder, [&](const char* name) { return matches_pattern(pattern, name); }, is_file);
}

std::optional<std::vector<std::string>> PosixFileSystem::list_folders(const std::string& folder) {
    return list_where(
        folder, [](const char*) { return true; }, is_folder);
}

bool PosixFileSystem::folder_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
    struct stat source {};
    if (::lstat(from.c_str(), &source) != 0) return false;
    if (path_normal(from) == path_normal(to)) return true;  // its own name: nothing to do

    // The new name must not be taken in any letter case, unless by the file itself (a
    // rename that changes only the case of its name).
    const std::string name = path_name(to);
    if (name.empty()) return false;
    Dir dir(path_folder(to));
    if (!dir.ok()) return false;
    bool taken = false;
    const bool read = dir.each([&](const char* entry, unsigned char) {
        if (taken || !equal_ignoring_case(entry, name)) return;
        struct stat st {};
        if (::fstatat(dir.fd(), entry, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            taken = true;
            return;
        }
        taken = !(same_file(st, source) && equal_ignoring_case(path_name(from), name));
    });
    if (!read || taken) return false;

    if (rename_noreplace(from.c_str(), to.c_str()) == 0) return true;
    if (errno == EEXIST) {
        // On a case-blind file system the new spelling finds the file itself.
        struct stat target {};
        if (::lstat(to.c_str(), &target) == 0 && same_file(target, source) &&
            equal_ignoring_case(path_name(from), name)) {
            return ::rename(from.c_str(), to.c_str()) == 0;
        }
        return false;
    }
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) return rename_by_link(from, to);
    return false;
}

bool PosixFileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool PosixFileSystem::remove_matching(const std::string& folder, const std::string& pattern) {
    const auto names = list_files(folder, pattern);
    if (!names || names->empty()) return false;
    bool all = true;
    for (const auto& name : *names) {
        if (!remove(path_join(folder, name))) all = false;
    }
    return all;
}

std::string PosixFileSystem::current_folder() {
    std::string buf(256, '\0');
    for (;;) {
        if (::getcwd(buf.data(), buf.size()) != nullptr) {
            buf.resize(std::char_traits<char>::length(buf.c_str()));
            return buf;
        }
        if (errno != ERANGE || buf.size() > (1u << 20)) return {};
        buf.resize(buf.size() * 2);
    }
}

bool PosixFileSystem::set_current_folder(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

std::string PosixFileSystem::program_folder() {
    std::string buf(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return current_folder();
        if (static_cast<std::size_t>(n) < buf.size()) {
            buf.resize(static_cast<std::size_t>(n));
            return path_folder(buf);
        }
        if (buf.size() > (1u << 20)) return current_folder();
        buf.resize(buf.size() * 2);
    }
}

Handle PosixFileSystem::add_handle(int fd, Kind kind) {
    Handle h = 1;
    for (const auto& [used, entry] : handles_) {
        if (used != h) break;
        ++h;
    }
    handles_.emplace(h, std::make_pair(fd, kind));
    return h;
}

int PosixFileSystem::descriptor(Handle h, Kind kind) const {
    const auto it = handles_.find(h);
    if (it == handles_.end() || it->second.second != kind) return -1;
    return it->second.first;
}

std::optional<Handle> PosixFileSystem::open_records(const std::string& path) {
    const int fd = open_regular(path, O_RDWR | O_CREAT, 0666);
    if (fd < 0) return std::nullopt;
    return add_handle(fd, Kind::Records);
}

bool PosixFileSystem::read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) {
    const int fd = descriptor(h, Kind::Records);
    if (fd < 0 || n < 1) return false;
    std::array<std::uint8_t, kRecordLength> buf{};
    std::size_t got = 0;
    const auto at = static_cast<off_t>(n - 1) * static_cast<off_t>(kRecordLength);
    if (!read_full_at(fd, buf.data(), buf.size(), at, got)) return false;
    // What lies beyond the end stays zero.
    std::copy(buf.begin(), buf.end(), out.begin());
    return true;
}

bool PosixFileSystem::write_record(Handle h, int n,
                                   std::span<const std::uint8_t, kRecordLength> in) {
    const int fd = descriptor(h, Kind::Records);
    if (fd < 0 || n < 1) return false;
    const auto at = static_cast<off_t>(n - 1) * static_cast<off_t>(kRecordLength);
    return write_full_at(fd, in.data(), in.size(), at);
}

std::optional<Handle> PosixFileSystem::open_bytes(const std::string& path, OpenMode mode) {
    const int fd = open_regular(path, mode == OpenMode::ReadWrite ? O_RDWR : O_RDONLY);
    if (fd < 0) return std::nullopt;
    return add_handle(fd, Kind::Bytes);
}

std::optional<std::uint8_t> PosixFileSystem::read_byte(Handle h, std::int64_t p) {
    const int fd = descriptor(h, Kind::Bytes);
    if (fd < 0 || p < 1) return std::nullopt;
    std::uint8_t b = 0;
    std::size_t got = 0;
    if (!read_full_at(fd, &b, 1, static_cast<off_t>(p - 1), got) || got != 1) return std::nullopt;
    return b;
}

bool PosixFileSystem::write_byte(Handle h, std::int64_t p, std::uint8_t value) {
    const int fd = descriptor(h, Kind::Bytes);
    if (fd < 0 || p < 1) return false;
    return write_full_at(fd, &value, 1, static_cast<off_t>(p - 1));
}

Handle PosixFileSystem::OpenFile(const std::string& path, OpenMode mode) {
    const int fd = open_regular(path, mode == OpenMode::ReadWrite ? O_RDWR : O_RDONLY);
    if (fd < 0) return kNoHandle;
    return add_handle(fd, Kind::Kernel);
}

std::int64_t PosixFileSystem::GetFileSize(Handle h) {
    const int fd = descriptor(h, Kind::Kernel);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

std::int64_t PosixFileSystem::_lread(Handle h, std::span<std::uint8_t> out) {
    const int fd = descriptor(h, Kind::Kernel);
    if (fd < 0) return -1;
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t r =
            ::read(fd, out.data() + got, std::min<std::size_t>(out.size() - got, SSIZE_MAX));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return static_cast<std::int64_t>(got);
}

bool PosixFileSystem::CloseHandle(Handle h) {
    const auto it = handles_.find(h);
    if (it == handles_.end()) return false;
    const int fd = it->second.first;
    handles_.erase(it);
    // A failed close still frees the descriptor on Linux; its data went out with each write.
    return ::close(fd) == 0 || errno == EINTR;
}

namespace {

FileStamp stamp_of(const struct stat& st) {
    const auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

}  // namespace

std::optional<FileStamp> PosixFileSystem::handle_stamp(Handle h) {
    const auto it = handles_.find(h);
    struct stat st {};
    if (it == handles_.end() || ::fstat(it->second.first, &st) != 0) return std::nullopt;
    return stamp_of(st);
}

std::optional<FileStamp> PosixFileSystem::file_stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stamp_of(st);
}

}  // namespace qvn::files
