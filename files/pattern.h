// The patterns of the folder listings: "?" one character, "*" any run of characters, any
// other character itself, ASCII letters in either case; "*.*" is every file, with a dot in
// its name or without, as it was on the old desktop. Bytes, not the desktop's locale, decide.
#pragma once

#include <string_view>

namespace qvn::files {

bool matches_pattern(std::string_view pattern, std::string_view name);

// The start of pattern before its first "?" or "*": every matching name starts with it, in
// one letter case or another.
std::string_view pattern_prefix(std::string_view pattern);

}  // namespace qvn::files
