// mkmek DESCRIPTION OUTFOLDER: writes the mech files a description file describes.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/mkmek/mkmek.h"

// Exit status 2 means a wrong command line or an unreadable description, 1 a bad description or a
// failed write.
int main(int argc, char** argv) {
    using namespace qvn::mkmek;
    Existing existing = Existing::Keep;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--replace") {
        existing = Existing::Replace;
        first = 2;
    }
    // Two paths must follow the option: argc is 3 without --replace and 4 with it.
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: mkmek [--replace] DESCRIPTION OUTFOLDER\n");
        return 2;
    }
    const std::string description_path = argv[first];
    // Binary mode passes the bytes on unchanged; tokenize() skips carriage returns itself.
    std::ifstream in(description_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mkmek: can't read %s\n", description_path.c_str());
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const ParseResult result = parse_description(text.str());
    // The whole description is parsed before anything is written, so a mistake on its last line
    // still leaves the folder untouched.
    if (!result.ok()) {
        std::fprintf(stderr, "%s: %s\n", description_path.c_str(), result.error.c_str());
        return 1;
    }
    std::string error;
    if (!write_files(result.files, argv[first + 1], existing, error)) {
        std::fprintf(stderr, "mkmek: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
