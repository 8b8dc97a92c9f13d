// The mech-file maker: mech files written from a short readable description, so that
// test fixtures, benchmarks, fuzz seeds and sample folders are text rather than binaries.
//
// A description is a list of lines; "#" starts a comment outside quotes. Each `file NAME`
// line begins a new file; the lines below it describe that file:
//
//   tons N, engine N, jumpjets N, heatsinks N     header bytes, 0 to 255
//   armor LOC N  or  armor LOC FRONT/REAR        rear armour only for the three torsos
//   crits LOC ITEM...                            slots in order (at most 12); the count
//                                                follows the slots listed
//   critcount LOC N                              the count byte alone, 0 to 255
//   weapon ITEM...   ammo ITEM...                entries appended in order; the header
//                                                counts follow them
//   name TEXT                                    the name field, at most 25 bytes
//   byte OFFSET V...                             raw bytes from OFFSET on (numbers, or
//                                                quoted texts byte by byte), written over
//                                                the layout; the file grows with zeros
//   fill OFFSET COUNT V                          COUNT bytes of V from OFFSET on, likewise
//   size N                                       the final length: cut or zero-padded
//
// LOC is head, rtorso, ctorso, ltorso, rarm, larm, rleg or lleg. An ITEM is a code
// (0 to 65535) or a quoted item text such as "Lrm-20 #3" or "Engine". Quoted texts take
// \" \\ and \xNN. Numbers are decimal, or hexadecimal after 0x. The file is laid out as
// the game writes it: header, eight location blocks, weapons, ammunition, name field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qvn::mkmek {

struct MekFile {
    std::string name;  // empty for lines before any `file` line
    std::vector<std::uint8_t> bytes;
};

struct ParseResult {
    std::vector<MekFile> files;
    std::string error;  // "line N: ..." on failure, empty on success
    bool ok() const { return error.empty(); }
};

ParseResult parse_description(std::string_view text);

// The bytes of the first file described; throws std::invalid_argument on a bad
// description. For tests and benchmarks, where a description is an inline string.
std::vector<std::uint8_t> mek_bytes(std::string_view description);

enum class Existing { Keep, Replace };

// Writes every file into folder, creating the folder when missing. With Existing::Keep a
// file of the same name is left alone and reported; with Existing::Replace it is replaced
// whole, through a temporary name that never outlives the call. False with error set on
// the first failure.
bool write_files(const std::vector<MekFile>& files, const std::filesystem::path& folder,
                 Existing existing, std::string& error);

}  // namespace qvn::mkmek
