// The mech file naming scheme.
#include "files/naming.h"

namespace qvn::files {

namespace {
constexpr std::size_t kStemLength = 8;

const char* tag(MekSet set) {
    return set == MekSet::My ? "usr" : "plr";
}
}  // namespace

std::string_view mekcode(std::string_view filename) {
    return filename.substr(0, kCodeLength);
}

std::string two_digits(int number) {
    std::string s = std::to_string(number);
    return s.size() < 2 ? "0" + s : s;
}

std::string mekfilestem(std::string_view code, int number, MekSet set) {
    return std::string(code) + two_digits(number) + tag(set);
}

std::string mekfilename(std::string_view code, int number, MekSet set) {
    return mekfilestem(code, number, set) + ".mek";
}

std::string chassis_pattern(std::string_view code, MekSet set) {
    return std::string(code) + "??" + tag(set) + ".mek";
}

std::string mekstem(std::string_view filename) {
    return std::string(filename.substr(0, kStemLength));
}

std::string notes_name(std::string_view filename) {
    return mekstem(filename) + ".fil";
}

}  // namespace qvn::files
