// Reading and writing the settings file, record by record.
#include "app/settings.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "files/path.h"

namespace qvn::app {

namespace {

using Record = std::array<std::uint8_t, files::kRecordLength>;

constexpr std::uint16_t kTagNoValue = 0;
constexpr std::uint16_t kTagInteger = 2;
constexpr std::size_t kMaxTextLength = files::kRecordLength - 2;
// The new settings file while it is written, beside the old one.
constexpr const char* kNewSuffix = ".new";

// Records 2 to 12 in record order.
constexpr Setting Settings::*kValueRecords[] = {
    &Settings::scaninterval, &Settings::alertstep, &Settings::maxlrm,     &Settings::maxssrm,
    &Settings::maxracks,     &Settings::alertlrm,  &Settings::alertssrm,  &Settings::alertracks,
    &Settings::missilepause, &Settings::savedonce, &Settings::resetenemy,
};

// Low byte first, whatever the host's byte order: E7 03 gives 0x03E7, which is 999. The byte at at
// + 1 must lie inside the record too.
std::uint16_t word_at(const Record& r, std::size_t at) {
    return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8));
}

void put_word(Record& r, std::size_t at, std::uint16_t w) {
    r[at] = static_cast<std::uint8_t>(w & 0xFF);
    r[at + 1] = static_cast<std::uint8_t>(w >> 8);
}

// The length is checked before any text byte is used, so a damaged one can't lead past the
// record's end. A zeroed record has length 0 and gives the empty text.
std::string decode_text(const Record& r) {
    const std::size_t length = word_at(r, 0);
    if (length > kMaxTextLength) return {};
    return std::string(reinterpret_cast<const char*>(r.data() + 2), length);
}

Setting decode_value(const Record& r) {
    if (word_at(r, 0) != kTagInteger) return std::nullopt;
    // The word's bits are taken as signed, so FE FF comes back as -2.
    return static_cast<std::int16_t>(word_at(r, 2));
}

Record encode_text(const std::string& text) {
    Record r{};
    // A folder path too long for the record would be cut into another path; store none.
    if (text.size() > kMaxTextLength) return r;
    put_word(r, 0, static_cast<std::uint16_t>(text.size()));
    std::copy(text.begin(), text.end(), r.begin() + 2);
    return r;
}

Record encode_value(const Setting& s) {
    Record r{};
    if (!s) {
        put_word(r, 0, kTagNoValue);
    } else {
        put_word(r, 0, kTagInteger);
        put_word(r, 2, static_cast<std::uint16_t>(*s));
    }
    return r;
}

// Makes the program's folder current, as the old program did before every opening, and
// opens the file in it.
std::optional<files::Handle> open_settings(files::FileSystem& fs, const std::string& folder) {
    fs.set_current_folder(folder);
    return fs.open_records(files::path_join(folder, kSettingsFileName));
}

}  // namespace

Setting* setting_of_record(Settings& settings, int record) {
    constexpr int kFirst = 2;
    constexpr int kLast = kFirst + static_cast<int>(std::size(kValueRecords)) - 1;
    if (record < kFirst || record > kLast) return nullptr;
    return &(settings.*kValueRecords[record - kFirst]);
}

bool getsettings(files::FileSystem& fs, const std::string& program_folder, Settings& settings,
                 SettingsRead which) {
    const std::optional<files::Handle> h = open_settings(fs, program_folder);
    if (!h) return false;
    // The records go into a local copy, so a failure halfway leaves the caller's settings
    // untouched.
    Settings read;
    Record r{};
    bool ok = true;
    if (fs.read_record(*h, 1, r)) {
        read.mekfolder = decode_text(r);
    } else {
        ok = false;
    }
    int n = 2;
    for (Setting Settings::*field : kValueRecords) {
        r = {};
        // The number goes up even when a read fails, which keeps records and fields in step: 2 is
        // scaninterval, 12 is resetenemy.
        if (fs.read_record(*h, n++, r)) {
            read.*field = decode_value(r);
        } else {
            ok = false;
        }
    }
    fs.CloseHandle(*h);
    if (!ok) return false;
    if (which == SettingsRead::ScanOnly) {
        // Records 1 and 12 were read all the same, so a failure on either fails this call too;
        // only their values are dropped here.
        read.mekfolder = settings.mekfolder;
        read.resetenemy = settings.resetenemy;
    }
    settings = read;
    return true;
}

std::string settings_folder(files::FileSystem& fs, const std::string& program_folder,
                            const std::string& config_folder) {
    const std::optional<files::Handle> h =
        fs.open_records(files::path_join(program_folder, kSettingsFileName));
    if (!h) return config_folder;
    fs.CloseHandle(*h);
    return program_folder;
}

std::string settings_path(const std::string& program_folder) {
    return files::path_join(program_folder, kSettingsFileName);
}

bool savesettings(files::FileSystem& fs, const std::string& program_folder,
                  const Settings& settings) {
    // Written whole under a name of its own and then put in the old file's place, so that a
    // full disk or a killed program leaves the old file as it was, never half a new one.
    fs.set_current_folder(program_folder);
    const std::string path = settings_path(program_folder);
    const std::string temp = path + kNewSuffix;
    const std::optional<files::Handle> h = fs.create_records(temp);
    if (!h) return false;
    bool ok = static_cast<bool>(fs.write_record(*h, 1, encode_text(settings.mekfolder)));
    int n = 2;
    for (Setting Settings::*field : kValueRecords) {
        ok = ok && fs.write_record(*h, n++, encode_value(settings.*field));
    }
    ok = fs.CloseHandle(*h) && ok;
    if (ok && fs.replace(temp, path)) return true;
    fs.remove(temp);
    return false;
}

}  // namespace qvn::app
