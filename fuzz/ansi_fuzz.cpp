// Fuzz target: arbitrary bytes through the text codec of mech and notes files, both as the
// code page's bytes and as UTF-8 from the screen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/ansi.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qvn::files;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every byte of a file comes back as it was, so a note saved unchanged is unchanged.
    check(utf8_to_ansi(ansi_to_utf8(bytes)) == bytes);

    // Typed text becomes at most one byte a character.
    check(utf8_to_ansi(bytes).size() <= size);
    return 0;
}
