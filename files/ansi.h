// Text conversion between the ANSI code page of mech and notes files (Windows-1252) and
// the UTF-8 the rest of the program and the screen use.
#pragma once

#include <string>
#include <string_view>

namespace qvn::files {

// Every byte becomes its character. The five bytes Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become U+0081 and so on, so that they survive a round trip.
std::string ansi_to_utf8(std::string_view ansi);

// Every character becomes its byte; a character the code page can't hold, and every
// stretch of invalid UTF-8, becomes "?".
std::string utf8_to_ansi(std::string_view utf8);

}  // namespace qvn::files
