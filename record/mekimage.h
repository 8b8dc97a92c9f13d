// Reading one mech file into mekimage (readmek) and finding a mech's name at the end of
// its file (Getname), each with an entry point over bytes already in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "files/file_system.h"
#include "record/record_state.h"

namespace qvn::record {

// Reads the file at path into mekimage and sets filesize. The image is cleared first, so
// bytes beyond the end of a short file, or of a file that yields none, read as 0; a file
// longer than the image fills it with its first 1001 bytes. The file is opened for
// reading only and never created. A file Getname held whole (held) and whose stamp is
// still the one it had then is taken from there, found unchanged without opening it.
void readmek(RecordState& state, files::FileSystem& fs, const std::string& path);
// The same read from the bytes of a file.
void readmek(RecordState& state, std::span<const std::uint8_t> bytes);

// Sets foundname to the name of the mech in listfile within mekfolder, empty when the
// file can't be opened for reading. Reads and walks only the file's last 1000 bytes,
// where the name is; a file of at most 1000 bytes is then held whole for the load that
// follows.
void Getname(RecordState& state, files::FileSystem& fs, const std::string& mekfolder);
// Lets go of the files held, for a new folder. Within one folder they are few (the names
// the listings show) and each is held again in its place.
void forget_held(RecordState& state);
// The walk itself over the tail of a file: the last run of characters 32 to 126 before
// any trailing bytes below 32, at most its last 24 characters; empty when a byte of 127 or
// more comes first.
std::string mech_name(std::span<const std::uint8_t> tail);

}  // namespace qvn::record
