// The settings file "QVN.fil" in the program's folder: twelve records of 1000 bytes, the
// mek folder as a text record and eleven 16-bit values that may hold no value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/file_system.h"

namespace qvn::app {

inline constexpr const char* kSettingsFileName = "QVN.fil";

// A setting that holds a 16-bit integer or no value. No value counts as 0 against a number.
using Setting = std::optional<std::int16_t>;

inline int value_of(const Setting& s) {
    return s.value_or(0);
}

// A switch that may hold no value, a setting or a flag of the program: on only at 1.
template <class T>
bool is_on(const std::optional<T>& flag) {
    return flag.value_or(0) == 1;
}

struct Settings {
    // Record 1: the path's bytes as they are, so that any folder name comes back whole.
    std::string mekfolder;
    Setting scaninterval;  // record 2
    Setting alertstep;     // 3
    Setting maxlrm;        // 4
    Setting maxssrm;       // 5
    Setting maxracks;      // 6
    Setting alertlrm;      // 7
    Setting alertssrm;     // 8
    Setting alertracks;    // 9
    Setting missilepause;  // 10
    Setting savedonce;     // 11
    Setting resetenemy;    // 12
};

enum class SettingsRead { All, ScanOnly };

// Reads the settings file into settings: every record, or (at the opening of the scan
// settings window) only records 2 to 11, so that the folder and the reset switch in memory
// stay in force. Makes the program's folder the current folder first and creates a missing
// file empty. A record beyond the end of the file, or a damaged one (a text longer than 998
// bytes, a tag other than 0 or 2), reads as the empty text or no value. False when the
// file could not be opened or read; the settings then keep what they had.
bool getsettings(files::FileSystem& fs, const std::string& program_folder, Settings& settings,
                 SettingsRead which);

// The setting that record (2 to 12) holds; null for any other record.
Setting* setting_of_record(Settings& settings, int record);

// The folder of the settings file: the program's folder when the file is there or can be
// made there (it is then made, empty, as the first read would make it), else
// config_folder, the user's own (an installed program's folder is not the user's to write).
std::string settings_folder(files::FileSystem& fs, const std::string& program_folder,
                            const std::string& config_folder);

// The settings file in the program's folder.
std::string settings_path(const std::string& program_folder);

// Writes all twelve records into a new file that then replaces the old one, so that the
// file is replaced whole or left as it was. False when it could not be written.
bool savesettings(files::FileSystem& fs, const std::string& program_folder,
                  const Settings& settings);

}  // namespace qvn::app
