// The item catalogue: item texts at every boundary, the codes in no row, the missile
// totals and the double-heat-sink mark.
#include "record/catalogue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qvn::record {
namespace {

// Decodes one code through getitem, as a list procedure does: the code's bytes stand in
// the image low byte first, itempos at the high byte.
std::string decode(RecordState& state, int code) {
    state.mekimage[36] = static_cast<std::uint8_t>(code & 0xFF);
    // Two bytes hold codes up to 65535, which is the range these tests use.
    state.mekimage[37] = static_cast<std::uint8_t>(code >> 8);
    state.itempos = 37;
    getitem(state);
    // Empties the text after reading it. getitem leaves itemtext alone for a code in no row, so
    // without this such a code would seem to return the item before it.
    return std::exchange(state.itemtext, {});
}

TEST(CatalogueTest, CodesDecodeToTheirItemTexts) {
    // The codes sit at the ends of rows and just past them, such as 2000 and 2001 or 5302 and
    // 5303. The pair 255 and 256 crosses from the low byte into the high byte within one row.
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {1, "Lrm-20 #1"},
        {100, "Lrm-20 #100"},
        {101, "Lrm-15 #1"},
        {200, "Lrm-15 #100"},
        {255, "Lrm-10 #55"},
        {256, "Lrm-10 #56"},
        {300, "Lrm-10 #100"},
        {301, "Lrm-5 #1"},
        {511, "Srm-4 #11"},
        {600, "Srm-4 #100"},
        {601, "Srm-2 #1"},
        {767, "Ssrm-6 #67"},
        {1000, "Ssrm-2 #100"},
        {1001, "Machine Gun #1"},
        {2000, "Ultra AC/20 #100"},
        {2001, ""},
        {2101, "ER PPC #1"},
        {2800, "Pulse Laser-Small #100"},
        {2801, ""},
        {5001, "Masc #1"},
        {5301, "Shoulder #1"},
        {5302, "Shoulder #2"},
        {5303, ""},
        {5351, "Upper Arm Actuator #1"},
        {5601, "Lower Leg Acuater #1"},
        {5652, "Foot Actuator #2"},
        {5700, "Sensors"},
        {5701, ""},
        {5750, "Cockpit"},
        {5800, "Gyro"},
        {5850, "Engine"},
        {5900, "Life Support"},
        {6001, "Heat Sink #1"},
        {7100, "Jump Jet #100"},
        {8001, "Endo-S #1"},
        {9100, "Fero-F #100"},
        {10001, "Lrm-20 Ammo #1"},
        {10495, "Srm-6 Ammo #95"},
        {10500, "Srm-6 Ammo #100"},
        {10703, "Ssrm-6 Ammo #3"},
        {10751, "Ssrm-6 Ammo #51"},
        {11775, "Ultra AC/5 Ammo #75"},
        {11800, "Ultra AC/5 Ammo #100"},
        {12000, "Ultra AC/20 Ammo #100"},
        {12001, ""},
        {65535, ""},
    };
    RecordState state;
    for (const auto& [code, text] : cases)
        EXPECT_EQ(decode(state, code), text) << "code " << code;
}

// Goes through every value two bytes can hold and compares the catalogue with a list of gaps
// written out by hand, so a row that is moved, dropped or overlapping shows up.
TEST(CatalogueTest, EveryCodeOutsideTheListedGapsHasExactlyOneRow) {
    const std::vector<std::pair<int, int>> gaps = {
        {0, 0},       {2001, 2100}, {2801, 5000},  {5101, 5300},   {5303, 5350}, {5353, 5400},
        {5403, 5450}, {5453, 5500}, {5503, 5550},  {5553, 5600},   {5603, 5650}, {5653, 5699},
        {5701, 5749}, {5751, 5799}, {5801, 5849},  {5851, 5899},   {5901, 6000}, {6101, 7000},
        {7101, 8000}, {8101, 9000}, {9101, 10000}, {12001, 65535},
    };
    // Both ends belong to the gap, so a single code is written as a pair of equal numbers.
    const auto in_gap = [&gaps](int code) {
        for (const auto& [first, last] : gaps) {
            if (code >= first && code <= last) return true;
        }
        return false;
    };
    for (int code = 0; code <= 65535; ++code) {
        int rows = 0;
        // A plain scan that doesn't rely on the sort order. It counts 2 where rows overlap, and
        // gives the binary search of find_item an independent answer to agree with.
        for (const ItemRow& row : itemcatalog())
            rows += code >= row.first && code <= row.last;
        // ASSERT ends the test at the first bad code; one misplaced block could otherwise report a
        // hundred failures or more.
        ASSERT_EQ(rows, in_gap(code) ? 0 : 1) << "code " << code;
        ASSERT_EQ(find_item(code) != nullptr, rows == 1) << "code " << code;
    }
}

TEST(CatalogueTest, EntriesAddToTheMissileTotals) {
    struct Case {
        const char* name;
        std::vector<int> codes;
        double racks, lrm, ssrm;
    };
    // The sums follow from the table: 255 is an Lrm-10 code and 301 an Lrm-5 code, giving 1 + 1
    // racks and 10 + 5 points; 801 and 901 give 8 + 4 Ssrm points.
    const Case cases[] = {
        {"four Lrm-20 entries make a rack", {1, 2, 3, 4}, 1, 20, 0},
        {"one Lrm-20 entry", {1}, 0.25, 5, 0},
        {"one Lrm-15 entry", {101}, 0.5, 7.5, 0},
        {"two Lrm-15 entries", {101, 102}, 1, 15, 0},
        {"Lrm-10 and Lrm-5", {255, 301}, 2, 15, 0},
        {"two Ssrm-6 entries", {767, 768}, 1, 0, 12},
        {"Ssrm-4 and Ssrm-2", {801, 901}, 2, 0, 12},
        {"short-range launchers count nothing", {401, 501, 601}, 0, 0, 0},
        {"ammunition counts nothing", {10001, 10201, 10701, 10901}, 0, 0, 0},
        {"codes in no row count nothing", {0, 2001, 65535}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The totals only accumulate in getitem, so each case needs a state of its own.
        RecordState state;
        for (int code : c.codes)
            decode(state, code);
        // Comparing doubles exactly works here because 0.25, 0.5, 7.5 and their sums have exact
        // binary forms.
        EXPECT_EQ(state.rackcount, c.racks) << c.name;
        EXPECT_EQ(state.lrmpoints, c.lrm) << c.name;
        EXPECT_EQ(state.ssrmpoints, c.ssrm) << c.name;
        EXPECT_EQ(state.rackshown, c.racks) << c.name;
        EXPECT_EQ(state.lrmshown, c.lrm) << c.name;
        EXPECT_EQ(state.ssrmshown, c.ssrm) << c.name;
    }
}

TEST(CatalogueTest, ACodeInNoRowLeavesTheTextAndStillCopiesTheTotals) {
    RecordState state;
    state.rackcount = 2.25;
    state.itemtext = "left alone";
    state.mekimage[36] = 0xD1;  // 2001
    state.mekimage[37] = 0x07;
    state.itempos = 37;
    // Called directly, since decode would empty the text that this test looks at.
    getitem(state);
    EXPECT_EQ(state.itemtext, "left alone");
    EXPECT_EQ(state.rackshown, 2.25);
}

TEST(CatalogueTest, RepeatedHeatSinkCodesMarkDoubleHeatSinks) {
    struct Case {
        const char* name;
        std::vector<int> codes;
        int doublesinks;
    };
    // What counts is the last heat sink seen, not the neighbouring entry: 5850 and 0 leave it in
    // place, while 6002 replaces it.
    const Case cases[] = {
        {"the same code twice", {6001, 6001}, 1},
        {"all different", {6001, 6002, 6003}, 0},
        {"other items between", {6001, 5850, 6001}, 1},
        {"another heat sink between", {6001, 6002, 6001}, 0},
        {"a code in no row between", {6001, 0, 6001}, 1},
        {"one heat sink", {6001}, 0},
    };
    for (const Case& c : cases) {
        RecordState state;
        for (int code : c.codes)
            decode(state, code);
        EXPECT_EQ(state.doublesinks, c.doublesinks) << c.name;
    }
}

TEST(CatalogueTest, ResetTalliesStartsTheNextMechAfresh) {
    RecordState state;
    // Code 1 leaves 0.25 racks and 5 Lrm points, and 6004 leaves a last heat sink, so the reset
    // has something to undo.
    decode(state, 1);
    decode(state, 6004);
    reset_tallies(state);
    EXPECT_EQ(state.rackcount, 0);
    EXPECT_EQ(state.lrmpoints, 0);
    EXPECT_EQ(state.rackshown, 0);
    EXPECT_EQ(state.lrmshown, 0);
    // The next mech's first heat sink is not compared with the last mech's.
    decode(state, 6004);
    EXPECT_EQ(state.doublesinks, 0);
    // A repeat within the new mech must still set the mark, which shows that the reset forgot the
    // old code without disabling the comparison.
    decode(state, 6004);
    EXPECT_EQ(state.doublesinks, 1);
}

TEST(CatalogueTest, ItemTextsNameTheirCodes) {
    // Lower Leg Acuater has index 6, so its first code is 5301 + 6 * 50 = 5601 and #2 is 5602. The
    // refused texts try serial 0, a serial past the row, a leading zero, a serial on a plain name,
    // another letter case and missing digits.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Lrm-20 #3", 3},
        {"Lrm-20 #100", 100},
        {"Engine", 5850},
        {"Lower Leg Acuater #2", 5602},
        {"Ultra AC/20 Ammo #100", 12000},
        {"Lrm-20 #0", std::nullopt},
        {"Lrm-20 #101", std::nullopt},
        {"Lrm-20 #03", std::nullopt},
        {"Engine #1", std::nullopt},
        {"engine", std::nullopt},
        {"Lrm-20 #", std::nullopt},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(item_code(text), code) << text;
}

}  // namespace
}  // namespace qvn::record
