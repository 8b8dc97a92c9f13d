// qvn-settings: writes the settings file of a program folder, for the start command and the
// scenario set-ups, with the program's own encoder.
//
//   qvn-settings PROGRAMFOLDER MEKFOLDER [RECORD=VALUE...]
//
// Record 1 names MEKFOLDER; each RECORD=VALUE (2 to 12) gives that record a 16-bit value,
// and every other record holds no value. An existing file is written over.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "files/posix_file_system.h"

namespace {

bool parse_int(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: qvn-settings PROGRAMFOLDER MEKFOLDER [RECORD=VALUE...]\n";
        return 2;
    }
    qvn::app::Settings settings;
    settings.mekfolder = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string_view item = argv[i];
        const auto eq = item.find('=');
        int record = 0;
        int value = 0;
        qvn::app::Setting* field = nullptr;
        if (eq != std::string_view::npos && parse_int(item.substr(0, eq), record) &&
            parse_int(item.substr(eq + 1), value)) {
            field = qvn::app::setting_of_record(settings, record);
        }
        if (field == nullptr || value < INT16_MIN || value > INT16_MAX) {
            std::cerr << "qvn-settings: not a value record: " << item << "\n";
            return 2;
        }
        *field = static_cast<std::int16_t>(value);
    }
    qvn::files::PosixFileSystem fs;
    if (!qvn::app::savesettings(fs, argv[1], settings)) {
        std::cerr << "qvn-settings: could not write the settings file in " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
