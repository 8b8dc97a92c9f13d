// The mech file naming scheme.
#include "files/naming.h"

namespace qvn::files {

namespace {
constexpr std::size_t kStemLength = 8;
}  // namespace

std::string mekstem(std::string_view filename) {
    return std::string(filename.substr(0, kStemLength));
}

std::string notes_name(std::string_view filename) {
    return mekstem(filename) + ".fil";
}

}  // namespace qvn::files
