// The mech file naming scheme.
#include "files/naming.h"

namespace qvn::files {

namespace {
// Five characters of code and number plus a three-letter tag make eight, as in "nva03usr". A tag
// of another length would make mekstem cut in the wrong place.
constexpr std::size_t kStemLength = kPrefixLength + 3;
constexpr const char* kMekExtension = ".mek";
constexpr const char* kNotesExtension = ".fil";

const char* tag(MekSet set) {
    return set == MekSet::My ? "usr" : "plr";
}
}  // namespace

// The result is a view into filename, so it must not outlive the caller's string.
std::string_view mekcode(std::string_view filename) {
    return filename.substr(0, kCodeLength);
}

// This pads but never cuts: 7 gives "07", while 100 gives "100" and a name that no five-character
// pattern matches. Callers keep number within 0 to kLastNumber.
std::string two_digits(int number) {
    std::string s = std::to_string(number);
    return s.size() < 2 ? "0" + s : s;
}

std::string prefixstem(std::string_view prefix, MekSet set) {
    return std::string(prefix) + tag(set);
}

std::string mekfilestem(std::string_view code, int number, MekSet set) {
    return prefixstem(std::string(code) + two_digits(number), set);
}

std::string mek_of_stem(std::string_view stem) {
    return std::string(stem) + kMekExtension;
}

std::string mekfilename(std::string_view code, int number, MekSet set) {
    return mek_of_stem(mekfilestem(code, number, set));
}

std::string chassis_pattern(std::string_view code, MekSet set) {
    return mek_of_stem(prefixstem(std::string(code) + "??", set));
}

std::string mekstem(std::string_view filename) {
    return std::string(filename.substr(0, kStemLength));
}

std::string notes_name(std::string_view filename) {
    return mekstem(filename) + kNotesExtension;
}

}  // namespace qvn::files
