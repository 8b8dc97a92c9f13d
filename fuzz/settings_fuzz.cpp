// Fuzz target: arbitrary bytes as the settings file, read as at start-up and at the opening
// of the scan settings window, then written back and read again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/settings.h"
#include "files/path.h"
#include "fuzz/memory_file_system.h"

namespace {

using namespace qvn;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFileSystem fs;
    const std::string folder = "/program";
    const std::string path = files::path_join(folder, app::kSettingsFileName);
    fs.put(path, std::span<const std::uint8_t>(data, size));

    app::Settings read;
    check(app::getsettings(fs, folder, read, app::SettingsRead::All));
    check(read.mekfolder.size() <= files::kRecordLength - 2);

    // The scan settings window keeps the folder and the reset switch it has in memory.
    app::Settings scan;
    scan.mekfolder = "/kept";
    scan.resetenemy = 7;
    check(app::getsettings(fs, folder, scan, app::SettingsRead::ScanOnly));
    check(scan.mekfolder == "/kept" && scan.resetenemy == 7);
    check(scan.scaninterval == read.scaninterval && scan.savedonce == read.savedonce);

    // What is read is written whole into a fresh file, and reads back as the same file.
    fs.put(path, {});
    check(app::savesettings(fs, folder, read));
    const std::span<const std::uint8_t> written = fs.bytes(path);
    const std::vector<std::uint8_t> first(written.begin(), written.end());
    app::Settings again;
    check(app::getsettings(fs, folder, again, app::SettingsRead::All));
    check(app::savesettings(fs, folder, again));
    const std::span<const std::uint8_t> second = fs.bytes(path);
    check(first.size() == 12 * files::kRecordLength);
    check(std::equal(first.begin(), first.end(), second.begin(), second.end()));
    check(fs.open_count() == 0);
    return 0;
}
