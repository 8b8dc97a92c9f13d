// The catalogue's rows, built from its rule, and getitem.
#include "record/catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace qvn::record {
namespace {

// Numbered equipment owns blocks of 100 codes: block t is 100t + 1 to 100t + 100.
constexpr int kBlockCodes = 100;
// The ammunition of weapon block t (t below 20) is block t + 100.
constexpr int kAmmoBlockOffset = 100;
// Blocks 0 to 19 all stand in kBlocks, so this is also the number of ammunition rows, and the
// static_assert on the row count relies on that. Gauss Rifle, block 11, owns codes 1101 to 1200;
// its ammunition, block 111, owns 11101 to 11200.
constexpr int kBlocksWithAmmo = 20;
// Actuators: two codes each on a grid of 50 from 5301; systems: one code each from 5700.
constexpr int kActuatorFirst = 5301;
constexpr int kActuatorCodes = 2;
// The five systems land on 5700, 5750, 5800, 5850 and 5900, between the last actuator pair (5651,
// 5652) and the heat sinks from 6001. Rows must not overlap: index_rows keeps one row per code, so
// a later row would take the code from an earlier one.
constexpr int kSystemFirst = 5700;
constexpr int kGrid = 50;

struct Block {
    int block;
    std::string_view name;
    // The share of one entry, not of the whole weapon: four Lrm-20 entries add 4 x 0.25 = 1 rack
    // and 4 x 5 = 20 points. Halves and quarters are exact in a double, so the totals gather no
    // rounding error.
    Tally tally;
    bool heat_sink = false;
};

constexpr std::array<Block, 32> kBlocks = {{
    {0, "Lrm-20", {0.25, 5, 0}},
    {1, "Lrm-15", {0.5, 7.5, 0}},
    {2, "Lrm-10", {1, 10, 0}},
    {3, "Lrm-5", {1, 5, 0}},
    {4, "Srm-6", {}},
    {5, "Srm-4", {}},
    {6, "Srm-2", {}},
    {7, "Ssrm-6", {0.5, 0, 6}},
    {8, "Ssrm-4", {1, 0, 8}},
    {9, "Ssrm-2", {1, 0, 4}},
    {10, "Machine Gun", {}},
    {11, "Gauss Rifle", {}},
    {12, "LB-2X AC", {}},
    {13, "LB-5X AC", {}},
    {14, "LB-10X AC", {}},
    {15, "LB-20X AC", {}},
    {16, "Ultra AC/2", {}},
    {17, "Ultra AC/5", {}},
    {18, "Ultra AC/10", {}},
    {19, "Ultra AC/20", {}},
    {21, "ER PPC", {}},
    {22, "ER Laser-Lrg", {}},
    {23, "ER Laser-Med", {}},
    {24, "ER Laser-Small", {}},
    {25, "Pulse Laser-Lrg", {}},
    {26, "Pulse Laser-Med", {}},
    {27, "Pulse Laser-Small", {}},
    {50, "Masc", {}},
    {60, "Heat Sink", {}, true},
    {70, "Jump Jet", {}},
    {80, "Endo-S", {}},
    {90, "Fero-F", {}},
}};

// The position sets the code: entry i starts at 5301 + 50i, so reordering or inserting names
// changes what existing codes mean. item_code matches these spellings letter for letter.
constexpr std::array<std::string_view, 8> kActuators = {
    "Shoulder", "Upper Arm Actuator", "Lower Arm Actuator", "Hand Actuator",
    "Hip",      "Upper Leg Actuator", "Lower Leg Acuater",  "Foot Actuator"};

constexpr std::array<std::string_view, 5> kSystems = {"Sensors", "Cockpit", "Gyro", "Engine",
                                                      "Life Support"};

std::vector<ItemRow> build_catalog() {
    std::vector<ItemRow> rows;
    for (const Block& b : kBlocks) {
        const int first = kBlockCodes * b.block + 1;
        rows.push_back({first,
                        first + kBlockCodes - 1,
                        std::string(b.name) + " #",
                        true,
                        b.tally,
                        b.heat_sink,
                        {}});
        if (b.block < kBlocksWithAmmo) {
            const int ammo = kBlockCodes * (b.block + kAmmoBlockOffset) + 1;
            rows.push_back({ammo,
                            ammo + kBlockCodes - 1,
                            std::string(b.name) + " Ammo #",
                            true,
                            {},
                            false,
                            {}});
        }
    }
    for (std::size_t i = 0; i < kActuators.size(); ++i) {
        const int first = kActuatorFirst + kGrid * static_cast<int>(i);
        rows.push_back({first,
                        first + kActuatorCodes - 1,
                        std::string(kActuators[i]) + " #",
                        true,
                        {},
                        false,
                        {}});
    }
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        const int code = kSystemFirst + kGrid * static_cast<int>(i);
        rows.push_back({code, code, std::string(kSystems[i]), false, {}, false, {}});
    }
    // Ammunition rows were added right after their weapons, so codes are out of order until here.
    // index_rows takes the last row's end as the highest code and needs this order.
    std::sort(rows.begin(), rows.end(),
              [](const ItemRow& a, const ItemRow& b) { return a.first < b.first; });
    // Makes one text per code, so that ItemRow::text can index by code - first. Code 1107 in the
    // row from 1101 gets serial 7 and reads "Gauss Rifle #7".
    for (ItemRow& row : rows) {
        row.texts.reserve(static_cast<std::size_t>(row.last - row.first + 1));
        for (int code = row.first; code <= row.last; ++code) {
            row.texts.push_back(row.numbered ? row.name + std::to_string(code - row.first + 1)
                                             : row.name);
        }
    }
    return rows;
}

// The rows, and for every code up to the highest of any row the index of its row, so that
// a lookup is one load from a table small enough to stay in the cache.
struct Catalog {
    static constexpr std::uint8_t kNone = 0xFF;
    // Must stay declared before row_of: members are initialised in order of declaration, and
    // index_rows reads the finished rows.
    std::vector<ItemRow> rows = build_catalog();
    std::vector<std::uint8_t> row_of = index_rows(rows);

    static std::vector<std::uint8_t> index_rows(const std::vector<ItemRow>& rows) {
        // One byte per code from 0 to 12000, the end of the last ammunition block. Gaps between
        // rows keep kNone.
        std::vector<std::uint8_t> index(static_cast<std::size_t>(rows.back().last) + 1, kNone);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int code = rows[r].first; code <= rows[r].last; ++code)
                index[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(r);
        }
        return index;
    }
};
// The sum is 32 + 20 + 8 + 5 = 65 rows. A new kind of row in build_catalog has to be added here
// too, or the check no longer covers the byte-sized index.
static_assert(kBlocks.size() + kBlocksWithAmmo + kActuators.size() + kSystems.size() <
                  Catalog::kNone,
              "every row index fits below the mark of no row");

// Built on the first call and never changed afterwards, so the row and text pointers handed out
// stay valid until the program's static objects are destroyed.
const Catalog& catalog() {
    static const Catalog c;
    return c;
}

// The lookup of a decode, which runs for every entry of every list.
inline const ItemRow* find_in(const Catalog& c, int code) {
    // The sign is tested before the cast, which would turn a negative code into a huge index.
    // Codes past 12000 end here as well.
    if (code < 0 || static_cast<std::size_t>(code) >= c.row_of.size()) return nullptr;
    const std::uint8_t r = c.row_of[static_cast<std::size_t>(code)];
    return r == Catalog::kNone ? nullptr : &c.rows[r];
}

}  // namespace

const std::vector<ItemRow>& itemcatalog() {
    return catalog().rows;
}

const ItemRow* find_item(int code) {
    return find_in(catalog(), code);
}

std::string item_text(int code) {
    const ItemRow* row = find_item(code);
    return row ? row->text(code) : std::string();
}

// Tries the rows in turn, and a numbered row needs its whole name, " #" included, before the
// serial. "Lrm-20 Ammo #5" therefore passes over the "Lrm-20 #" row and gives 10005.
std::optional<int> item_code(std::string_view text) {
    for (const ItemRow& row : itemcatalog()) {
        if (!row.numbered) {
            if (text == row.name) return row.first;
            continue;
        }
        if (!text.starts_with(row.name)) continue;
        const std::string_view digits = text.substr(row.name.size());
        // A leading zero is refused so that each code has a single spelling: "Gyro" and "Masc #5"
        // are found, "Masc #05" is not.
        if (digits.empty() || digits.front() == '0') continue;
        int serial = 0;
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), serial);
        // Refuses a serial too large for an int and one with anything after its digits, such as
        // "5x".
        if (ec != std::errc() || end != digits.data() + digits.size()) continue;
        // from_chars accepts a minus sign, so the lower bound matters too. In a block of 100,
        // serial 100 is the last one taken.
        if (serial >= 1 && serial <= row.last - row.first + 1) return row.first + serial - 1;
    }
    return std::nullopt;
}

void getitem(RecordState& state) {
    if (const std::string* text = decode_item(state)) state.itemtext.assign(*text);
}

// Low byte first in the image: 77 at itempos - 1 and 4 at itempos give 4 x 256 + 77 = 1101.
int item_code(const RecordState& state) {
    return image_byte(state.mekimage, state.itempos) * 256 +
           image_byte(state.mekimage, state.itempos - 1);
}

const std::string* decode_item(RecordState& state) {
    const int code = item_code(state);
    const std::string* text = nullptr;
    // Held here, so that the catalogue is reached without a call at every entry.
    static const Catalog& c = catalog();
    if (const ItemRow* row = find_in(c, code)) {
        if (row->heat_sink) {
            // Two heat-sink entries of the same code in a row mean double heat sinks.
            if (state.lastsink == code) state.doublesinks = 1;
            // Stored only after the comparison, or every heat sink would match itself. Other items
            // leave lastsink alone, so 6001, 1101, 6001 still counts as a pair, while 6001, 6002
            // does not.
            state.lastsink = code;
        }
        text = &row->text(code);
        state.rackcount += row->tally.racks;
        state.lrmpoints += row->tally.lrm;
        state.ssrmpoints += row->tally.ssrm;
    }
    state.rackshown = state.rackcount;
    state.lrmshown = state.lrmpoints;
    state.ssrmshown = state.ssrmpoints;
    return text;
}

// Call before decoding the first entry of a mech, as decode_item only ever adds. With lastsink
// empty, the first heat sink has nothing to match; doublesinks is left as it is.
void reset_tallies(RecordState& state) {
    state.rackcount = 0;
    state.lrmpoints = 0;
    state.ssrmpoints = 0;
    state.rackshown = 0;
    state.lrmshown = 0;
    state.ssrmshown = 0;
    state.lastsink.reset();
}

}  // namespace qvn::record
