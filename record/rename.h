// Writing a new mech name into the name field of a mech file, in place.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "files/file_system.h"
#include "record/mekfile.h"

namespace qvn::record {

inline constexpr int kNameFieldLength = mekfile::namefield_size;
// The largest mech file the image holds.
inline constexpr std::int64_t kLargestMekFile = kMekImageSize;

enum class NameWrite {
    Written,
    NotOpened,  // the file doesn't open for reading and writing: nothing read or written
    TooLarge,   // larger than the image holds: left unchanged
    Failed,     // a read or a write failed on the way
};

struct NameWriteResult {
    NameWrite result = NameWrite::NotOpened;
    std::int64_t filesize = -1;  // as GetFileSize gives it
    int nameoffset = 0;          // 0 when the file wasn't read
};

// Reads the file at namepath byte by byte into image (the mech image, 1001 bytes), finds
// the name field behind the weapon and ammunition entries, and writes newname (one byte a
// character, cut after 25, 0 bytes after a shorter one) into the field's bytes that lie
// inside the file. Every other byte and the file's length stay as they were.
NameWriteResult write_name(files::FileSystem& fs, const std::string& namepath,
                           std::string_view newname, std::span<std::uint8_t> image);

}  // namespace qvn::record
