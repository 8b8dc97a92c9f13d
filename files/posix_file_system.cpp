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
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "files/path.h"
#include "files/pattern.h"
#include "toolkit/ascii.h"

namespace qvn::files {

namespace {

unsigned char fold(char c) {
    return static_cast<unsigned char>(toolkit::ascii_lower(c));
}

// The order of less_ignoring_case, with each name folded once instead of at every
// comparison: a listing of a big folder spent most of its time folding. Most comparisons
// are settled by the first eight folded bytes, held as one number.
void sort_ignoring_case(std::vector<std::string>& names) {
    struct Key {
        std::uint64_t head;  // the first eight folded bytes, big end first, 0 past the end
        std::uint32_t index;
    };
    std::vector<std::string> folded(names.size());
    std::vector<Key> keys(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string& f = folded[i];
        f = names[i];
        std::uint64_t head = 0;
        for (std::size_t k = 0; k < f.size(); ++k) {
            f[k] = toolkit::ascii_lower(f[k]);
            if (k < 8) head |= std::uint64_t{static_cast<unsigned char>(f[k])} << (56 - 8 * k);
        }
        keys[i] = {head, static_cast<std::uint32_t>(i)};
    }
    // Folded bytes first, then, for names that differ in case only, the bytes themselves:
    // both compare as unsigned, as strings do. A name holds no zero byte, so equal heads
    // mean equal first eight bytes.
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        const int c = folded[a.index].compare(folded[b.index]);
        return c != 0 ? c < 0 : names[a.index] < names[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const Key& k : keys)
        sorted.push_back(std::move(names[k.index]));
    names = std::move(sorted);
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
Result<std::vector<std::string>> list_where(const std::string& folder,
                                            const std::function<bool(const char*)>& want,
                                            bool (*keep)(mode_t)) {
    Dir dir(folder);
    if (!dir.ok()) return errno_failure();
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
    if (!read) return errno_failure();
    sort_ignoring_case(names);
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

std::error_code from_errno(int e) {
    return failure(std::error_code(e, std::generic_category()));
}

// Renames without replacing: 0, or the errno of the failure.
int rename_noreplace(const char* from, const char* to) {
#if defined(__GLIBC__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
#elif defined(SYS_renameat2)
    constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE of <linux/fs.h>
    if (::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, kNoReplace) == 0) return 0;
#else
    errno = ENOSYS;
#endif
    return errno;
}

// For a file system without the no-replace rename: a hard link can't replace either.
// 0, or the errno of the failure.
int rename_by_link(const char* from, const char* to) {
    if (::link(from, to) == 0) {
        if (::unlink(from) == 0) return 0;
        const int e = errno;
        ::unlink(to);  // put things back as they were
        return e;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return errno;
    // Neither kind of rename is offered: look first. Only a race can slip in between.
    struct stat st {};
    if (::lstat(to, &st) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::rename(from, to) == 0 ? 0 : errno;
}

// Reads up to size bytes at at; got is how many came. 0, or the errno of the failure.
int read_full_at(int fd, std::uint8_t* out, std::size_t size, off_t at, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t r = ::pread(fd, out + got, std::min<std::size_t>(size - got, SSIZE_MAX),
                                  at + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return errno;
        if (r == 0) break;  // the file got shorter since it was opened
        got += static_cast<std::size_t>(r);
    }
    return 0;
}

// 0, or the errno of the failure.
int write_full_at(int fd, const std::uint8_t* in, std::size_t size, off_t at) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t r = ::pwrite(fd, in + done, size - done, at + static_cast<off_t>(done));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return errno;
        if (r == 0) return EIO;
        done += static_cast<std::size_t>(r);
    }
    return 0;
}

// How many of want bytes at at lie before size.
std::size_t before_end(std::int64_t size, std::int64_t at, std::size_t want) {
    if (at >= size) return 0;
    return static_cast<std::size_t>(
        std::min<std::int64_t>(size - at, static_cast<std::int64_t>(want)));
}

// The size a file has after writing count bytes at at.
std::int64_t grown(std::int64_t size, std::int64_t at, std::size_t count) {
    return std::max(size, at + static_cast<std::int64_t>(count));
}

FileStamp stamp_of(const struct stat& st) {
    const auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

// The path of the file that path names in another letter case (the first in byte order
// where there are several); empty when its folder holds none.
std::string spelled_on_disk(const std::string& path) {
    const std::string name = path_name(path);
    Dir dir(path_folder(path));
    if (!dir.ok()) return {};
    std::string found;
    dir.each([&](const char* entry, unsigned char) {
        if (toolkit::equal_ignoring_case(entry, name) && (found.empty() || entry < found)) {
            found = entry;
        }
    });
    return found.empty() ? found : path_join(path_folder(path), found);
}

}  // namespace

bool less_ignoring_case(const std::string& a, const std::string& b) {
    const auto folded = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return fold(x) < fold(y); });
    if (folded) return true;
    if (!toolkit::equal_ignoring_case(a, b)) return false;
    return a < b;  // names differing in case only: a stable order all the same
}

PosixFileSystem::~PosixFileSystem() {
    for (const auto& [h, open] : handles_)
        ::close(open.fd);
}

Result<std::vector<std::string>> PosixFileSystem::list_files(const std::string& folder,
                                                             const std::string& pattern) {
    return list_where(
        folder, [&](const char* name) { return matches_pattern(pattern, name); }, is_file);
}

Result<std::vector<std::string>> PosixFileSystem::list_folders(const std::string& folder) {
    return list_where(
        folder, [](const char*) { return true; }, is_folder);
}

bool PosixFileSystem::folder_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileKind PosixFileSystem::file_kind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    if (S_ISREG(st.st_mode)) return FileKind::File;
    return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
}

Status PosixFileSystem::rename(const std::string& from, const std::string& to) {
    const std::string_view folder = path_folder_view(to);
    const std::string_view name = path_name_view(to);
    const std::string_view from_folder = path_folder_view(from);
    const std::string_view from_name = path_name_view(from);
    // The usual call names the folder twice in one spelling; other spellings are compared
    // in their normal form.
    const bool from_here = from_folder == folder || path_normal(from_folder) == path_normal(folder);
    const bool plain_name = !name.empty() && name != "." && name != "..";
    // Only files are renamed: a folder or a device under a mech's name stays where it is.
    // The names held for a run of renames say what the folder's reading found; anything
    // else is asked of the disk.
    const bool known = from_here && names_.kind(folder, from_name) == TakenNames::Kind::File;
    // What the renamed entry is, for the names held: a link is asked again each time.
    TakenNames::Kind kind = TakenNames::Kind::File;
    if (!known) {
        struct stat followed {};
        if (::lstat(from.c_str(), &followed) != 0) return errno_failure();
        if (S_ISLNK(followed.st_mode)) {
            kind = TakenNames::Kind::Unknown;
            if (::stat(from.c_str(), &followed) != 0) return errno_failure();
        }
        if (S_ISDIR(followed.st_mode)) return std::errc::is_a_directory;
        if (!S_ISREG(followed.st_mode)) return std::errc::invalid_argument;
    }
    struct stat source {};
    const bool own_name =
        from_here && plain_name ? from_name == name : path_normal(from) == path_normal(to);
    if (own_name) return {};  // nothing to do
    if (name.empty()) return std::errc::invalid_argument;
    // A rename that changes only the letter case of a name finds its own entry there.
    const bool case_only = from_here && toolkit::equal_ignoring_case(from_name, name);

    // The new name must not be taken in any letter case, unless by the file itself.
    const auto taken = names_.taken(folder, name, from_here ? &from_name : nullptr);
    if (!taken) return taken.error();
    if (*taken) {
        if (::lstat(from.c_str(), &source) != 0) return errno_failure();  // gone says more
        return std::errc::file_exists;
    }

    const int e = rename_way_ == NoReplaceRename::Kernel
                      ? rename_noreplace(from.c_str(), to.c_str())
                      : EINVAL;
    const int moved = (e == EINVAL || e == ENOSYS || e == EOPNOTSUPP)
                          ? rename_by_link(from.c_str(), to.c_str())
                          : e;
    if (moved == 0) {
        names_.renamed(folder, from_name, from_here, name, kind);
        return {};
    }
    // The disk is other than the names held say: the file gone, or the name there after
    // all (the folder changed since its names were read, or a case-blind file system finds
    // the file itself under its new spelling).
    if (moved == ENOENT) names_.forget();
    if (moved != EEXIST) return from_errno(moved);
    names_.forget();
    struct stat target {};
    if (case_only && ::lstat(from.c_str(), &source) == 0 && ::lstat(to.c_str(), &target) == 0 &&
        same_file(target, source)) {
        if (::rename(from.c_str(), to.c_str()) != 0) return errno_failure();
        return {};
    }
    return std::errc::file_exists;
}

Status PosixFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return errno_failure();
    return {};
}

Status PosixFileSystem::remove_matching(const std::string& folder, const std::string& pattern) {
    const auto names = list_files(folder, pattern);
    if (!names) return names.error();
    if (names->empty()) return std::errc::no_such_file_or_directory;
    Status all;
    for (const auto& name : *names) {
        const Status removed = remove(path_join(folder, name));
        if (!removed && all) all = removed;  // the first cause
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

Status PosixFileSystem::set_current_folder(const std::string& path) {
    names_.forget();  // a relative folder now names another one
    if (::chdir(path.c_str()) != 0) return errno_failure();
    return {};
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

Result<Handle> PosixFileSystem::open_as(const std::string& path, int flags, Kind kind) {
    // Non-blocking, so that a FIFO or a device under the name opens at once instead of
    // waiting for a writer; fstat then turns it away. A regular file ignores the flag.
    const auto open_once = [](const std::string& name, int how) {
        int fd;
        do {
            fd = ::open(name.c_str(), how | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
        } while (fd < 0 && errno == EINTR);
        return fd;
    };
    // A file is found by its name in any letter case, as the mech files' own file system
    // finds it; only a name that stands in no spelling is created, as given.
    const bool creates = (flags & O_CREAT) != 0;
    const bool truncates = (flags & O_TRUNC) != 0;
    int fd = open_once(path, truncates ? flags : flags & ~O_CREAT);
    if (fd < 0 && errno == ENOENT && !truncates) {
        const std::string spelled = spelled_on_disk(path);
        if (!spelled.empty()) {
            fd = open_once(spelled, flags & ~O_CREAT);
        } else if (creates) {
            fd = open_once(path, flags);
            if (fd >= 0) names_.forget();  // a new name in its folder
        } else {
            errno = ENOENT;
        }
    }
    if (fd < 0) {
        // A folder or a socket under the name is no file of ours, as below.
        if (errno == EISDIR || errno == ENXIO) return std::errc::no_such_file_or_directory;
        return errno_failure();
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const auto error = errno_failure();
        ::close(fd);
        return error;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::errc::no_such_file_or_directory;
    }
    Handle h = 1;
    for (const auto& [used, open] : handles_) {
        if (used != h) break;
        ++h;
    }
    handles_.emplace(h, Open{fd, kind, static_cast<std::int64_t>(st.st_size), 0, stamp_of(st)});
    return h;
}

PosixFileSystem::Open* PosixFileSystem::opened(Handle h, Kind kind) {
    const auto it = handles_.find(h);
    if (it == handles_.end() || it->second.kind != kind) return nullptr;
    return &it->second;
}

Result<Handle> PosixFileSystem::open_records(const std::string& path) {
    return open_as(path, O_RDWR | O_CREAT, Kind::Records);
}

Result<Handle> PosixFileSystem::create_records(const std::string& path) {
    names_.forget();  // a new name in its folder
    return open_as(path, O_RDWR | O_CREAT | O_TRUNC, Kind::Records);
}

Status PosixFileSystem::replace(const std::string& from, const std::string& to) {
    int fd;
    do {
        fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno_failure();
    const bool synced = ::fsync(fd) == 0;
    const std::error_code sync_error = synced ? std::error_code() : errno_failure();
    ::close(fd);
    if (!synced) return sync_error;
    names_.forget();
    if (::rename(from.c_str(), to.c_str()) != 0) return errno_failure();
    // The new name is on the disk too; a folder that can't be synced has it all the same.
    if (const int dir = ::open(path_folder(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

Status PosixFileSystem::read_record(Handle h, int n, std::span<std::uint8_t, kRecordLength> out) {
    Open* f = opened(h, Kind::Records);
    if (f == nullptr) return std::errc::bad_file_descriptor;
    if (n < 1) return std::errc::invalid_argument;
    std::array<std::uint8_t, kRecordLength> buf{};
    const auto at = static_cast<std::int64_t>(n - 1) * static_cast<std::int64_t>(kRecordLength);
    std::size_t got = 0;
    // What lies beyond the end stays zero, unread.
    if (const int e = read_full_at(f->fd, buf.data(), before_end(f->size, at, buf.size()),
                                   static_cast<off_t>(at), got)) {
        return from_errno(e);
    }
    std::copy(buf.begin(), buf.end(), out.begin());
    return {};
}

Status PosixFileSystem::write_record(Handle h, int n,
                                     std::span<const std::uint8_t, kRecordLength> in) {
    Open* f = opened(h, Kind::Records);
    if (f == nullptr) return std::errc::bad_file_descriptor;
    if (n < 1) return std::errc::invalid_argument;
    const auto at = static_cast<std::int64_t>(n - 1) * static_cast<std::int64_t>(kRecordLength);
    if (const int e = write_full_at(f->fd, in.data(), in.size(), static_cast<off_t>(at))) {
        return from_errno(e);
    }
    f->size = grown(f->size, at, in.size());
    return {};
}

Result<Handle> PosixFileSystem::open_bytes(const std::string& path, OpenMode mode) {
    return open_as(path, mode == OpenMode::ReadWrite ? O_RDWR : O_RDONLY, Kind::Bytes);
}

Result<std::uint8_t> PosixFileSystem::read_byte(Handle h, std::int64_t p) {
    Open* f = opened(h, Kind::Bytes);
    if (f == nullptr) return std::errc::bad_file_descriptor;
    if (p < 1) return std::errc::invalid_argument;
    if (p > f->size) return std::errc::result_out_of_range;  // past the end: nothing to read
    std::uint8_t b = 0;
    std::size_t got = 0;
    if (const int e = read_full_at(f->fd, &b, 1, static_cast<off_t>(p - 1), got)) {
        return from_errno(e);
    }
    if (got != 1) return std::errc::result_out_of_range;
    return b;
}

Status PosixFileSystem::write_bytes(Handle h, std::int64_t p, std::span<const std::uint8_t> bytes) {
    Open* f = opened(h, Kind::Bytes);
    if (f == nullptr) return std::errc::bad_file_descriptor;
    if (p < 1) return std::errc::invalid_argument;
    if (const int e = write_full_at(f->fd, bytes.data(), bytes.size(), static_cast<off_t>(p - 1))) {
        return from_errno(e);
    }
    f->size = grown(f->size, p - 1, bytes.size());
    return {};
}

std::int64_t PosixFileSystem::kernel_failure(std::error_code error) {
    last_error_ = failure(error);
    return -1;
}

Handle PosixFileSystem::OpenFile(const std::string& path, OpenMode mode) {
    const auto h = open_as(path, mode == OpenMode::ReadWrite ? O_RDWR : O_RDONLY, Kind::Kernel);
    if (!h) {
        kernel_failure(h.error());
        return kNoHandle;
    }
    return *h;
}

std::int64_t PosixFileSystem::GetFileSize(Handle h) {
    const Open* f = opened(h, Kind::Kernel);
    if (f == nullptr) return kernel_failure(std::make_error_code(std::errc::bad_file_descriptor));
    return f->size;
}

std::int64_t PosixFileSystem::_llseek(Handle h, std::int64_t offset) {
    Open* f = opened(h, Kind::Kernel);
    if (f == nullptr) return kernel_failure(std::make_error_code(std::errc::bad_file_descriptor));
    if (offset < 0) return kernel_failure(std::make_error_code(std::errc::invalid_argument));
    f->position = offset;
    return offset;
}

std::int64_t PosixFileSystem::_lread(Handle h, std::span<std::uint8_t> out) {
    Open* f = opened(h, Kind::Kernel);
    if (f == nullptr) return kernel_failure(std::make_error_code(std::errc::bad_file_descriptor));
    std::size_t got = 0;
    if (const int e = read_full_at(f->fd, out.data(), before_end(f->size, f->position, out.size()),
                                   static_cast<off_t>(f->position), got)) {
        return kernel_failure(from_errno(e));
    }
    f->position += static_cast<std::int64_t>(got);
    return static_cast<std::int64_t>(got);
}

Status PosixFileSystem::CloseHandle(Handle h) {
    const auto it = handles_.find(h);
    if (it == handles_.end()) return std::errc::bad_file_descriptor;
    const int fd = it->second.fd;
    handles_.erase(it);
    // A failed close still frees the descriptor on Linux; its data went out with each write.
    if (::close(fd) != 0 && errno != EINTR) return errno_failure();
    return {};
}

std::optional<FileStamp> PosixFileSystem::handle_stamp(Handle h) {
    const auto it = handles_.find(h);
    if (it == handles_.end()) return std::nullopt;
    return it->second.stamp;
}

std::optional<FileStamp> PosixFileSystem::file_stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stamp_of(st);
}

}  // namespace qvn::files
