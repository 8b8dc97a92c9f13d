// Writes the seed corpus of settings_fuzz into the folder named by its argument: settings
// files written by the program's own encoder, and a few damaged ones made from them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/settings.h"
#include "files/posix_file_system.h"

namespace {

using namespace qvn;

// Pairs settings with the damage to do to their file: a cut after a number of bytes and one
// overwritten byte. For each seed, main saves the settings into a scratch folder, reads the file
// back as raw bytes, damages them and writes the result under the seed's name. The scratch folder
// is removed at the end. A failed save or write stops the run with exit code 1.
struct Seed {
    const char* name;
    app::Settings settings;
    std::size_t keep = 12 * files::kRecordLength;  // bytes of the file kept
    std::size_t poke = 0;                          // a byte set to 0xFF when not 0
};

app::Settings full() {
    app::Settings s;
    s.mekfolder = "/home/pilot/games/mek";
    s.scaninterval = 15;
    s.alertstep = 3;
    s.maxlrm = 60;
    s.maxssrm = 24;
    s.maxracks = 4;
    s.alertlrm = 1;
    s.alertssrm = 0;
    s.alertracks = 1;
    s.missilepause = 500;
    s.savedonce = 1;
    s.resetenemy = -1;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    app::Settings folder_only;
    folder_only.mekfolder = "/mnt/c/Games/Vodured/mek";
    // Offsets count from 0: a cut at 3 records and 2 bytes ends inside the fourth record, poke 1
    // is the second byte of the first, and a poke at 4 records is the first byte of the fifth.
    const Seed seeds[] = {
        {"empty-values", app::Settings{}},
        {"folder-only", folder_only},
        {"every-value", full()},
        {"folder-record-only", full(), files::kRecordLength},
        {"cut-in-a-record", full(), 3 * files::kRecordLength + 2},
        {"text-too-long", full(), 12 * files::kRecordLength, 1},
        {"tag-damaged", full(), 12 * files::kRecordLength, 4 * files::kRecordLength},
    };
    // With an error code given, a folder that cannot be made does not throw here.
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const std::filesystem::path scratch = out / "scratch";
    std::filesystem::create_directories(scratch, ec);
    files::PosixFileSystem fs;
    for (const Seed& seed : seeds) {
        if (!app::savesettings(fs, scratch.string(), seed.settings)) return 1;
        std::ifstream in(scratch / app::kSettingsFileName, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        // Without the minimum, a file shorter than keep would be padded with zeros.
        bytes.resize(std::min(bytes.size(), seed.keep));
        // Comes after the cut, so the position is tested against what is left.
        if (seed.poke != 0 && seed.poke < bytes.size()) bytes[seed.poke] = '\xFF';
        std::ofstream file(out / seed.name, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Also catches a file that could not be opened.
        if (!file) return 1;
    }
    std::filesystem::remove_all(scratch, ec);
    return 0;
}
