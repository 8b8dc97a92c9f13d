// Writing a new mech name into a mech file.
#include "record/rename.h"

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
    for (int k = 0; k < kNameFieldLength; ++k) {
        const auto index = static_cast<std::int64_t>(nameoffset) + k;
        const auto uk = static_cast<std::size_t>(k);
        const std::uint8_t value = uk < newname.size() ? static_cast<std::uint8_t>(newname[uk]) : 0;
        // The file never grows: bytes of the field past its end are not written.
        if (index >= filesize) break;
        image[static_cast<std::size_t>(index)] = value;
        if (!fs.write_byte(h, index + 1, value)) return NameWrite::Failed;
    }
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
