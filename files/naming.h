// The mech file naming scheme: the listing patterns of the two sets and the notes file name.
#pragma once

#include <string>
#include <string_view>

namespace qvn::files {

// Five characters (chassis code and number) before the set's tag and extension.
inline constexpr const char* kMyPattern = "?????usr.mek";
inline constexpr const char* kEnemyPattern = "?????plr.mek";

// The first eight characters of a mech file's name (code, number, tag); the whole name
// when it is shorter.
std::string mekstem(std::string_view filename);

// The name of the mech's notes file: mekstem & ".fil".
std::string notes_name(std::string_view filename);

}  // namespace qvn::files
