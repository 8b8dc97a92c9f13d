// The mech file naming scheme: chassis code, two-digit number, the set's tag and ".mek";
// the listing patterns of the two sets and the notes file name.
#pragma once

#include <string>
#include <string_view>

namespace qvn::files {

// Five characters (chassis code and number) before the set's tag and extension.
inline constexpr const char* kMyPattern = "?????usr.mek";
inline constexpr const char* kEnemyPattern = "?????plr.mek";
// Every last-game file, however it is numbered.
inline constexpr const char* kAnyEnemyPattern = "*plr.mek";

// The two sets of mech files: the player's own ("usr") and the last game's ("plr").
enum class MekSet { My, Enemy };

inline constexpr std::size_t kCodeLength = 3;
// Code and number: what a move keeps of the moved mech's name.
inline constexpr std::size_t kPrefixLength = 5;
// Two digits give a chassis the numbers 00 to 99.
inline constexpr int kLastNumber = 99;

// The chassis code of a file name: its first three characters.
std::string_view mekcode(std::string_view filename);
// The name of mech number (two digits, "07") of chassis code in set: "nva07usr.mek".
std::string mekfilename(std::string_view code, int number, MekSet set);
// The stem of that name without its extension: "nva07usr".
std::string mekfilestem(std::string_view code, int number, MekSet set);
// The stem of a mech of set whose code and number are prefix: "nva07" -> "nva07usr".
std::string prefixstem(std::string_view prefix, MekSet set);
// The mech file and the notes file of a stem: "nva07usr.mek", "nva07usr.fil".
std::string mek_of_stem(std::string_view stem);
// At least two digits: "00", "07", "42".
std::string two_digits(int number);
// Every file of one chassis in set: "nva??usr.mek".
std::string chassis_pattern(std::string_view code, MekSet set);

// The first eight characters of a mech file's name (code, number, tag); the whole name
// when it is shorter.
std::string mekstem(std::string_view filename);

// The name of the mech's notes file: mekstem & ".fil".
std::string notes_name(std::string_view filename);

}  // namespace qvn::files
