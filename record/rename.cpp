// Writing a new mech name into a mech file.
#include "record/rename.h"

#include <algorithm>

namespace qvn::record {

namespace {

using files::FileSystem;
using files::Handle;
using files::kNoHandle;
using files::OpenMode;

// Reads the file into image and writes the name bytes that fall inside it.
NameWrite read_and_write(FileSystem& fs, Handle h, std::int64_t filesize, std::string_view newname,
                         std::span<std::uint8_t> image, int& nameoffset) {
    for (std::int64_t p = 1; p <= filesize; ++p) {
        const auto byte = fs.read_byte(h, p);
        if (!byte) return NameWrite::Failed;
        image[static_cast<std::size_t>(p - 1)] = *byte;
    }
    // The name field stands behind the weapon and ammunition entries.
    nameoffset = mekfile::entries + mekfile::entry_size * image[mekfile::wepcount] +
                 mekfile::entry_size * image[mekfile::ammocount];
    // The file never grows: bytes of the field past its end are not written.
    const std::int64_t inside =
        std::clamp<std::int64_t>(filesize - nameoffset, 0, kNameFieldLength);
    if (inside == 0) return NameWrite::Written;
    const auto field = std::span(image).subspan(static_cast<std::size_t>(nameoffset),
                                                static_cast<std::size_t>(inside));
    for (std::size_t k = 0; k < field.size(); ++k)
        field[k] = k < newname.size() ? static_cast<std::uint8_t>(newname[k]) : 0;
    // One write, so that the field holds the old name or the new one, never part of each.
    if (!fs.write_bytes(h, nameoffset + 1, field)) return NameWrite::Failed;
    return NameWrite::Written;
}

}  // namespace

NameWriteResult write_name(FileSystem& fs, const std::string& namepath, std::string_view newname,
                           std::span<std::uint8_t> image) {
    NameWriteResult out;
    const Handle filehandle = fs.OpenFile(namepath, OpenMode::ReadWrite);
    out.filesize = filehandle == kNoHandle ? -1 : fs.GetFileSize(filehandle);
    if (out.filesize < 0) {
        out.result = NameWrite::NotOpened;
    } else if (out.filesize > kLargestMekFile ||
               out.filesize > static_cast<std::int64_t>(image.size())) {
        out.result = NameWrite::TooLarge;
    } else if (const auto h = fs.open_bytes(namepath, OpenMode::ReadWrite)) {
        out.result = read_and_write(fs, *h, out.filesize, newname, image, out.nameoffset);
        fs.CloseHandle(*h);
    } else {
        out.result = NameWrite::Failed;
    }
    if (filehandle != kNoHandle) fs.CloseHandle(filehandle);
    return out;
}

}  // namespace qvn::record
