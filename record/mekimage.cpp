// readmek and Getname over the file services.
#include "record/mekimage.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "files/path.h"

namespace qvn::record {
namespace {

// Of a longer run the last 24 characters are kept, so a run of 30 loses its first 6.
constexpr std::size_t kNameLimit = 24;

}  // namespace

// A copy held by Getname under exactly this path is used while the file's stamp is unchanged;
// otherwise the file is opened.
void readmek(RecordState& state, files::FileSystem& fs, const std::string& path) {
    if (const auto it = state.held.find(path); it != state.held.end()) {
        if (fs.file_stamp(path) == it->second.stamp) {
            readmek(state, it->second.bytes);
            return;
        }
        // Written since the listing: read as it is now.
        state.held.erase(it);
    }
    // Cleared before the open, so after a failure or a short read no byte of the previous mech
    // remains.
    state.mekimage.fill(0);
    const files::Handle h = fs.OpenFile(path, files::OpenMode::ReadOnly);
    if (h == files::kNoHandle) {
        state.filesize = -1;
        return;
    }
    // filesize keeps the full size even when it is above 1001; only the bytes read are limited to
    // the image.
    state.filesize = fs.GetFileSize(h);
    const auto wanted =
        static_cast<std::size_t>(std::clamp<std::int64_t>(state.filesize, 0, kMekImageSize));
    std::size_t got = 0;
    // One _lread may return fewer bytes than asked for, so it is repeated until it gives nothing
    // more. filesize is not lowered then, and the rest of the image stays 0.
    while (got < wanted) {
        const std::int64_t n =
            fs._lread(h, std::span<std::uint8_t>(state.mekimage).subspan(got, wanted - got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    fs.CloseHandle(h);
}

void readmek(RecordState& state, std::span<const std::uint8_t> bytes) {
    state.mekimage.fill(0);
    state.filesize = static_cast<std::int64_t>(bytes.size());
    const std::size_t n = std::min<std::size_t>(bytes.size(), kMekImageSize);
    std::copy_n(bytes.begin(), n, state.mekimage.begin());
}

void Getname(RecordState& state, files::FileSystem& fs, const std::string& mekfolder) {
    state.foundname.clear();
    std::string path = files::path_join(mekfolder, state.listfile);
    const files::Handle h = fs.OpenFile(path, files::OpenMode::ReadOnly);
    if (h == files::kNoHandle) return;
    // Taken before the read: a write after it shows in a later stamp.
    const std::optional<files::FileStamp> stamp = fs.handle_stamp(h);

    // The name stands at the end: only the last bufferful is read, whatever the size.
    auto& buffer = state.namebuffer;
    const std::int64_t size = fs.GetFileSize(h);
    const auto wanted =
        static_cast<std::size_t>(std::clamp<std::int64_t>(size, 0, kNameBufferSize));
    std::size_t held = 0;
    // A file smaller than the buffer is wanted whole, which makes the seek go to 0.
    if (wanted > 0 && fs._llseek(h, size - static_cast<std::int64_t>(wanted)) >= 0) {
        while (held < wanted) {
            const std::int64_t n =
                fs._lread(h, std::span<std::uint8_t>(buffer).subspan(held, wanted - held));
            if (n <= 0) break;
            held += static_cast<std::size_t>(n);
        }
    }
    fs.CloseHandle(h);
    const std::span<const std::uint8_t> tail = std::span<const std::uint8_t>(buffer).first(held);
    state.foundname = mech_name(tail);
    // The sizes match only when the buffer holds the whole file. A longer file or a broken-off
    // read is not held, since readmek would take the tail for the full contents.
    if (stamp && std::cmp_equal(stamp->size, held)) {
        RecordState::HeldFile& file = state.held[std::move(path)];
        file.stamp = *stamp;
        // Copied, because tail looks into namebuffer, which the next Getname overwrites.
        file.bytes.assign(tail.begin(), tail.end());
    }
}

// Costs only speed: the next readmek of each path opens its file again.
void forget_held(RecordState& state) {
    state.held.clear();
}

std::string mech_name(std::span<const std::uint8_t> tail) {
    // Past the trailing bytes below 32, the run of characters 32 to 126 that ends there.
    std::size_t end = tail.size();
    // Only bytes below 32 are skipped. If the last byte left is above 126, the run is empty and so
    // is the name.
    while (end > 0 && tail[end - 1] < 32)
        --end;
    std::size_t start = end;
    while (start > 0 && tail[start - 1] >= 32 && tail[start - 1] <= 126)
        --start;
    start = std::max(start, end - std::min(end - start, kNameLimit));
    return {tail.begin() + static_cast<std::ptrdiff_t>(start),
            tail.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace qvn::record
