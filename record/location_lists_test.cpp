// The critical-slot lists of the eight locations and the weapon and ammunition lists.
#include "record/location_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "record/catalogue.h"
#include "record/mekimage.h"
#include "record/test_sheet.h"
#include "tools/mkmek/mkmek.h"

namespace qvn::record {
namespace {

using testing::TestSheet;
using Entries = std::vector<std::string>;

// Goes through the readmek overload that takes bytes, so no file system is involved. filesize
// becomes the number of bytes mek_bytes made, and the image past them is 0.
RecordState loaded(const std::string& description) {
    RecordState state;
    readmek(state, mkmek::mek_bytes(description));
    return state;
}

// An entry's low byte lies at block + 12 + 2 * (number - 1). For the fifteenth entry of larm,
// whose block starts at 224, that is 224 + 12 + 28 = 264, the first byte of the rleg block. For
// the last of 255 in lleg it is 304 + 12 + 508 = 824.
TEST(LocationEntriesTest, CountsAreTakenAsTheyStand) {
    struct Case {
        const char* name;
        const char* description;
        Location location;
        std::size_t count;
        std::string last;  // the last entry
    };
    // Codes are two bytes, low byte first. In the thirteenth entry 13 and 1 make 13 + 256 = 269,
    // shown as Lrm-10 #69; 0xDA and 0x16 make 5850, an engine.
    const Case cases[] = {
        {"no entries", "critcount head 0", Location::head, 0, ""},
        {"seven in the head", "crits head 5700 5750 5800 5900 1 2 3", Location::head, 7,
         "7 - Lrm-20 #3"},
        // The thirteenth entry reads the count byte (13) as its low byte, then block + 37.
        {"thirteen in the centre torso",
         "crits ctorso 1 1 1 1 1 1 1 1 1 1 1 1\n"
         "critcount ctorso 13\nbyte 141 1",
         Location::ctorso, 13, "13 - Lrm-10 #69"},
        {"fourteen read block + 38 and + 39", "critcount rarm 14\nbyte 222 0xDA 0x16",
         Location::rarm, 14, "14 - Engine"},
        {"fifteen read into the next block", "critcount larm 15\nbyte 264 3 0", Location::larm, 15,
         "15 - Lrm-20 #3"},
        {"255 in the left leg end at 824 and 825",
         "critcount lleg 255\nbyte 824 0xDA 0x16\n"
         "size 1001",
         Location::lleg, 255, "255 - Engine"},
        {"255 past the end of a short file read zeros", "critcount lleg 255", Location::lleg, 255,
         "255 - "},
    };
    for (const Case& c : cases) {
        RecordState state = loaded(c.description);
        const Entries entries = location_entries(state, c.location);
        ASSERT_EQ(entries.size(), c.count) << c.name;
        EXPECT_EQ(state.loopcounter, static_cast<int>(c.count)) << c.name;
        // back() may not be called on the empty vector that a count of 0 gives.
        if (c.count > 0) {
            EXPECT_EQ(entries.back(), c.last) << c.name;
        }
        // read_entries clears itemtext after every entry, so no text of the last one is left for a
        // later decode to show.
        EXPECT_EQ(state.itemtext, "") << c.name;
    }
}

// A slot holding 0 keeps its place and its number with no text behind it, so the numbers on screen
// match the slots in the file.
TEST(LocationEntriesTest, EntriesAreNumberedInSlotOrder) {
    RecordState state =
        loaded(R"(crits rarm "Shoulder #1" "Upper Arm Actuator #1" 0 "Heat Sink #2")");
    EXPECT_EQ(
        location_entries(state, Location::rarm),
        Entries({"1 - Shoulder #1", "2 - Upper Arm Actuator #1", "3 - ", "4 - Heat Sink #2"}));
    // itempos counts from 1: the first code of rarm stands at 184 + 12 + 1, and each of the four
    // entries moves it on by 2, to one step past the last.
    EXPECT_EQ(state.itempos, 184 + 13 + 8);
}

// The tallies are a side effect of decoding. Four slots with the same code 1 are one launcher, so
// they must add one rack and 20 points, not four racks and 80.
TEST(LocationEntriesTest, FourLrm20SlotsMakeOneRackOfTwentyPoints) {
    RecordState state = loaded("crits ltorso 1 1 1 1");
    EXPECT_EQ(location_entries(state, Location::ltorso),
              Entries({"1 - Lrm-20 #1", "2 - Lrm-20 #1", "3 - Lrm-20 #1", "4 - Lrm-20 #1"}));
    EXPECT_EQ(state.rackshown, 1);
    EXPECT_EQ(state.lrmshown, 20);
}

// Each location needs a fresh state: read_entries only ever sets xlengine to 1, so with a shared
// state the mark made by rtorso would still be there when ctorso is checked.
TEST(LocationEntriesTest, AnEngineMarksAnXlEngineOnlyInASideTorso) {
    for (Location location : kLocations) {
        RecordState state;
        // Writes code 5850 (0x16DA, low byte first) into the first slot, and below it a critcount
        // of 1 at offset 36.
        state.mekimage[static_cast<std::size_t>(block_start(location) + 12)] = 0xDA;
        state.mekimage[static_cast<std::size_t>(block_start(location) + 13)] = 0x16;
        state.mekimage[static_cast<std::size_t>(block_start(location) + 36)] = 1;
        location_entries(state, location);
        const bool side = location == Location::rtorso || location == Location::ltorso;
        EXPECT_EQ(state.xlengine, side ? 1 : 0) << "location " << static_cast<int>(location);
    }
}

// In the last case wepcount is 2 but only one weapon is written. The second entry is then read at
// 344 + 8 = 352, where the name's bytes 1 and 2 make 1 + 512 = 513, shown as Srm-4 #13.
TEST(WeaponEntriesTest, WeaponsThenAmmunitionFromTheirEntries) {
    struct Case {
        const char* name;
        const char* description;
        Entries weapons;
        Entries ammo;
    };
    const Case cases[] = {
        {"none", "tons 50", {}, {}},
        {"two weapons and one bin",
         "weapon 201 \"ER PPC #2\"\nammo 10201",
         {"1 - Lrm-10 #1", "2 - ER PPC #2"},
         {"1 - Lrm-10 Ammo #1"}},
        {"counts larger than the entries read the name field",
         "weapon 1\nbyte 16 2\nname \"\\x01\\x02\"",
         {"1 - Lrm-20 #1", "2 - Srm-4 #13"},
         {}},
    };
    for (const Case& c : cases) {
        RecordState state = loaded(c.description);
        const WeaponEntries entries = weapon_entries(state);
        EXPECT_EQ(entries.weapons, c.weapons) << c.name;
        EXPECT_EQ(entries.ammo, c.ammo) << c.name;
        // The ammunition is read after the weapons, so its count is the one that stays in
        // loopcounter.
        EXPECT_EQ(state.loopcounter, static_cast<int>(c.ammo.size())) << c.name;
    }
}

TEST(WeaponEntriesTest, EntriesPastTheImageReadAsZero) {
    // 90 weapons over a file of 1001 bytes of 1s: entry 82 (from 0) has its low byte at
    // index 1000 and its high byte beyond; entry 83 lies wholly beyond.
    RecordState state = loaded("fill 344 657 1\nbyte 16 90\nbyte 20 255\nsize 1001");
    const WeaponEntries entries = weapon_entries(state);
    ASSERT_EQ(entries.weapons.size(), 90u);
    // Both bytes of this entry are 1, which makes 257, or Lrm-10 #57. In the next entry only the
    // low byte is inside the image, so the code is 1.
    EXPECT_EQ(entries.weapons[81], "82 - Lrm-10 #57");
    EXPECT_EQ(entries.weapons[82], "83 - Lrm-20 #1");
    EXPECT_EQ(entries.weapons[83], "84 - ");
    // The ammunition starts after all 90 weapon entries, at 344 + 8 * 90 = 1064. That is past the
    // image, so each of the 255 codes reads as 0 and still gets a numbered entry.
    ASSERT_EQ(entries.ammo.size(), 255u);
    EXPECT_EQ(entries.ammo.back(), "255 - ");
}

TEST(SheetListsTest, ProceduresReplaceTheirListsEntries) {
    TestSheet t;
    readmek(t.state, mkmek::mek_bytes("crits head 5700 5750\ncrits lleg 5501 5551 5601 5651\n"
                                      "weapon 1101\nammo 11101 11102"));
    gethead(t.state, t.sheet);
    EXPECT_EQ(t.sheet.Headlist.entries(), Entries({"1 - Sensors", "2 - Cockpit"}));
    EXPECT_EQ(t.state.loopcounter, 2);
    getlleg(t.state, t.sheet);
    EXPECT_EQ(t.sheet.Lleglist.list_count(), 4);
    EXPECT_EQ(t.state.loopcounter, 4);
    // This mech has no critical slots in the right leg. A count of 0 must empty the list rather
    // than leave what it held.
    getrleg(t.state, t.sheet);
    EXPECT_EQ(t.sheet.Rleglist.list_count(), 0);
    EXPECT_EQ(t.state.loopcounter, 0);

    t.sheet.List2.add_item("stale");
    getweps(t.state, t.sheet);
    EXPECT_EQ(t.sheet.List2.entries(), Entries({"1 - Gauss Rifle #1"}));
    EXPECT_EQ(t.sheet.List3.entries(),
              Entries({"1 - Gauss Rifle Ammo #1", "2 - Gauss Rifle Ammo #2"}));
    // This is the ammunition count, as List3 is filled after List2; the single weapon would have
    // left 1.
    EXPECT_EQ(t.state.loopcounter, 2);
}

TEST(SheetListsTest, EachLocationFillsItsOwnList) {
    using Fill = void (*)(RecordState&, SheetControls&);
    const std::pair<Location, Fill> procedures[] = {
        {Location::head, gethead},     {Location::rtorso, getrtorso}, {Location::ctorso, getctorso},
        {Location::ltorso, getltorso}, {Location::rarm, getrarm},     {Location::larm, getlarm},
        {Location::rleg, getrleg},     {Location::lleg, getlleg}};
    for (const auto& [location, fill] : procedures) {
        // A new sheet for each procedure, so that an entry written by an earlier one can't be
        // taken for this one's work.
        TestSheet t;
        const int block = block_start(location);
        t.state.mekimage[static_cast<std::size_t>(block + 12)] = 7;
        t.state.mekimage[static_cast<std::size_t>(block + 36)] = 1;
        fill(t.state, t.sheet);
        for (Location other : kLocations) {
            const toolkit::ListBox& list = critical_list(t.sheet, other);
            if (other == location) {
                EXPECT_EQ(list.entries(), Entries({"1 - Lrm-20 #7"})) << list.name();
            } else {
                // TestSheet's lists start with the entry "1", so finding it still in place shows
                // that the procedure left this list alone.
                EXPECT_EQ(list.list(0), "1")
                    << list.name() << " touched by " << static_cast<int>(location);
            }
        }
    }
}

// A list refilled for the next mech keeps its entries of the same codes; every other entry,
// and a list another hand has changed meanwhile, shows the new mech's.
TEST(SheetListsTest, ARefilledListShowsTheNextMechWhateverItHeldBefore) {
    // One state and sheet serve the whole test, because the codes kept in listedcodes from one
    // load to the next are what is being tried.
    TestSheet t;
    const auto load = [&t](const char* description) {
        readmek(t.state, mkmek::mek_bytes(description));
        gethead(t.state, t.sheet);
        getweps(t.state, t.sheet);
    };
    load("crits head 5700 5750 5800\nweapon 1101\nammo 11101");
    EXPECT_EQ(t.sheet.Headlist.entries(), Entries({"1 - Sensors", "2 - Cockpit", "3 - Gyro"}));

    // Apart from the first, each way changes the lists without the list procedures. The list's
    // mark must then differ from the one kept with the codes, so that listed_codes drops them and
    // every entry is written afresh.
    const struct {
        const char* name;
        std::function<void()> meanwhile;
    } ways[] = {
        {"nothing", [] {}},
        {"an entry written over",
         [&t] {
             // Entry 0 has the same code in the next mech, 5700 in the head and 1101 among the
             // weapons. If the old codes were still believed, "other" would stay on screen.
             t.sheet.Headlist.rewrite_entries([](Entries& e) { e.at(0) = "other"; });
             t.sheet.List2.rewrite_entries([](Entries& e) { e.at(0) = "other"; });
         }},
        {"the lists emptied",
         [&t] {
             // With the old codes still believed, the entries made anew by the resize would be
             // left blank wherever the code had not changed.
             t.sheet.Headlist.clear();
             t.sheet.List2.clear();
         }},
        {"an entry added",
         [&t] {
             t.sheet.Headlist.add_item("other");
             t.sheet.List2.add_item("other");
         }},
    };
    for (const auto& w : ways) {
        load("crits head 5700 5750 5800\nweapon 1101\nammo 11101");
        w.meanwhile();
        // With nothing changed meanwhile, head codes 5700, 5750, 5800 give way to 5700, 5900,
        // 5800, 5750. Entries 1 and 3 are kept, entry 2 is rewritten, and entry 4 is new with -1
        // behind it, so it is written too.
        load("crits head 5700 5900 5800 5750\nweapon 1101\nammo 11101 11102");
        EXPECT_EQ(t.sheet.Headlist.entries(),
                  Entries({"1 - Sensors", "2 - Life Support", "3 - Gyro", "4 - Cockpit"}))
            << w.name;
        EXPECT_EQ(t.sheet.List2.entries(), Entries({"1 - Gauss Rifle #1"})) << w.name;
        EXPECT_EQ(t.sheet.List3.entries(),
                  Entries({"1 - Gauss Rifle Ammo #1", "2 - Gauss Rifle Ammo #2"}))
            << w.name;
        // Now the lists shrink: the head goes from four entries to one, and the codes behind it
        // must be cut to the same length.
        load("crits head 5700\nweapon 1102");
        EXPECT_EQ(t.sheet.Headlist.entries(), Entries({"1 - Sensors"})) << w.name;
        EXPECT_EQ(t.sheet.List2.entries(), Entries({"1 - Gauss Rifle #2"})) << w.name;
    }
}

}  // namespace
}  // namespace qvn::record
