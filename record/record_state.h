// The state of the mech record that the program object owns: the image of the mech file
// read last and the working values of its decoding, under the names the procedures use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/file_system.h"
#include "record/mekfile.h"

namespace qvn::record {

inline constexpr int kNameBufferSize = 1000;

// Plain data, no behaviour: the procedures of record/ read and write it. The totals are
// doubles because they move in quarters and halves, which a double holds exactly.
struct RecordState {
    MekImage mekimage{};
    // Size of the file read last: -1 when it could not be opened.
    std::int64_t filesize = 0;

    std::array<std::uint8_t, kNameBufferSize> namebuffer{};
    std::string foundname;
    std::string listfile;

    // The files Getname read whole, by path, with the stamp each had then: the load of one
    // still so stamped takes these bytes instead of the disk's.
    struct HeldFile {
        files::FileStamp stamp;
        std::vector<std::uint8_t> bytes;
    };
    std::unordered_map<std::string, HeldFile> held;

    // For each list of the sheet (the eight locations, then the weapons and the ammunition),
    // the item code behind each entry as the list procedures last wrote it, -1 where no row
    // gave the text, and the list's mark just after: while the list still bears that mark,
    // an entry whose code comes again is left as it stands.
    struct ListedCodes {
        std::uint64_t mark = 0;
        std::vector<int> codes;
    };
    std::array<ListedCodes, 10> listedcodes{};

    int itempos = 0;
    std::string itemtext;
    double rackcount = 0;
    double lrmpoints = 0;
    double ssrmpoints = 0;
    double rackshown = 0;
    double lrmshown = 0;
    double ssrmshown = 0;
    std::optional<int> lastsink;
    int doublesinks = 0;
    int xlengine = 0;
    int loopcounter = 0;

    std::string filecode;
    std::optional<int> factorlimit;
};

}  // namespace qvn::record
