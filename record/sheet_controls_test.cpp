// The sheet's two panels as made on the main window: places, captions, colours, entries.
#include "record/sheet_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/test_sheet.h"

namespace qvn::record {
namespace {

using testing::TestSheet;

// Checks the freshly made mech sheet through its controls' getters, with no mech loaded. Each test
// builds its own TestSheet, whose form must exist before the controls made on it, so a caption
// changed in one test can't reach another. The geometry helpers compare a child's place with its
// panel's width and height only, because child coordinates count from the panel's own corner. The
// per-location tests walk kLocations and reach the controls through the same accessor functions
// the program uses.
bool inside(const toolkit::Rect& inner, const toolkit::Rect& outer) {
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= outer.width &&
           inner.top + inner.height <= outer.height;
}

// The comparisons are strict, so controls that merely touch don't overlap: with a at left 0 and
// width 100 and b at left 100, 100 < 100 is false.
bool overlap(const toolkit::Rect& a, const toolkit::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(SheetControlsTest, PanelsShareThePlaceAndOnlyWeaponsShowsAtFirst) {
    TestSheet t;
    // The two panels cover the same spot, so just one of them may be visible at a time.
    EXPECT_EQ(t.sheet.framecritical.place(), t.sheet.frameweapons.place());
    EXPECT_EQ(t.sheet.framecritical.caption(), "Critical Placement");
    EXPECT_EQ(t.sheet.frameweapons.caption(), "Weapons and Ammo");
    EXPECT_FALSE(t.sheet.framecritical.visible());
    EXPECT_TRUE(t.sheet.frameweapons.visible());
}

TEST(SheetControlsTest, ControlsStandApartWithinTheirPanel) {
    TestSheet t;
    for (const toolkit::Frame* panel : {&t.sheet.framecritical, &t.sheet.frameweapons}) {
        std::vector<const toolkit::Control*> children;
        for (const auto& c : t.formmain.controls()) {
            // Only direct children are gathered. The other panel's controls must stay out, as both
            // panels share one place and their children may well have equal coordinates.
            if (c->container() == panel) children.push_back(c.get());
        }
        // Without this a panel with no children would pass, since the loops below would check
        // nothing.
        ASSERT_FALSE(children.empty()) << panel->name();
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_TRUE(inside(children[i]->place(), panel->place())) << children[i]->name();
            // Starting at i + 1 tests each pair once and never compares a control with itself.
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                EXPECT_FALSE(overlap(children[i]->place(), children[j]->place()))
                    << children[i]->name() << " and " << children[j]->name();
            }
        }
    }
}

TEST(SheetControlsTest, LocationListsHoldNumberedEntriesBeforeTheFirstLoad) {
    TestSheet t;
    for (Location location : kLocations) {
        const toolkit::ListBox& list = critical_list(t.sheet, location);
        const bool short_list =
            location == Location::head || location == Location::rleg || location == Location::lleg;
        const int n = short_list ? 6 : 12;
        // An ASSERT, because entry n - 1 is read below and needs the list to be that long.
        ASSERT_EQ(list.list_count(), n) << list.name();
        EXPECT_EQ(list.list(0), "1") << list.name();
        EXPECT_EQ(list.list(n - 1), std::to_string(n)) << list.name();
        // The six entries of a head or leg show without scrolling at 13 pixels an entry.
        EXPECT_GE(list.place().height, 6 * 13 * 15) << list.name();
    }
}

TEST(SheetControlsTest, ControlsCarryTheirNamesAndCaptions) {
    TestSheet t;
    const std::pair<const char*, const char*> captions[] = {
        {"headname", "Head"},
        {"ctorsoname", "Mid Torso"},
        {"ltorsoname", "LTorso"},
        {"rtorsoname", "Right Torso"},
        {"larmname", "Left Arm"},
        {"rarmname", "Right Arm"},
        {"llegname", "Left Leg"},
        {"rlegname", "Right Leg"},
        {"toncaption", "Tons"},
        {"engcaption", "Engine"},
        {"jjcaption", "Jump Jets"},
        {"hscaption", "Heat Sinks"},
        {"wepcaption", "Weapons"},
        {"ammocaption", "Ammo"},
        {"rackcaption", "Locking  Misile Racks"},
        {"lrmcaption", "LRM Points"},
        {"ssrmcaption", "SSRM Points"},
        {"maxtoncaption", "Max Tons"},
    };
    // Captions are compared exactly, spacing included. The lookup goes by control name, since
    // these fixed labels have no reference in SheetControls.
    for (const auto& [name, caption] : captions) {
        const toolkit::Control* c = t.formmain.find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->caption(), caption) << name;
    }
    for (const char* name : {"Headlist", "Lleglist", "List2", "List3", "lha", "lrla", "lhb", "lllb",
                             "maxtonlabel", "ssrmlabel"}) {
        EXPECT_NE(t.formmain.find(name), nullptr) << name;
    }
    // Addresses are compared, which proves that the accessor picks the right control and returns
    // the form's own object, not an equal one.
    EXPECT_EQ(&critical_list(t.sheet, Location::ctorso), &t.sheet.Ctorsolist);
    EXPECT_EQ(&armor_max_label(t.sheet, Location::larm), &t.sheet.llaa);
    EXPECT_EQ(&armor_label(t.sheet, Location::rleg), &t.sheet.lrlb);
}

TEST(SheetControlsTest, ArmourMaximaAreBlackAndArmourIsBlueOnGrey) {
    TestSheet t;
    for (Location location : kLocations) {
        EXPECT_EQ(armor_max_label(t.sheet, location).forecolor(), toolkit::kBlack);
        const toolkit::Label& armor = armor_label(t.sheet, location);
        EXPECT_EQ(armor.forecolor(), kArmorTextColor) << armor.name();
        EXPECT_EQ(armor.backcolor(), kNormalColor) << armor.name();
    }
}

TEST(SheetControlsTest, CaptionsReadBackAsTheirLeadingNumber) {
    TestSheet t;
    // Reading stops at the first character that can't continue a plain decimal: "20/8" gives 20
    // and "2e3" gives 2, as exponents aren't read. A leading blank and a minus sign are accepted,
    // a plus sign is not. The fractions used are exact in binary, so EXPECT_EQ on doubles holds.
    const std::pair<const char*, double> cases[] = {
        {"42", 42}, {"20/8", 20}, {"7.5 (15)", 7.5}, {"400XL", 400},
        {"", 0},    {"x1", 0},    {"0.25", 0.25},    {" 9", 9},
        {"-3", -3}, {"007", 7},   {"12.", 12},       {"1234567890", 1234567890},
        {"2e3", 2}, {"+5", 0}};
    for (const auto& [caption, value] : cases) {
        t.sheet.tonlabel.set_caption(caption);
        EXPECT_EQ(caption_number(t.sheet.tonlabel), value) << caption;
    }
}

}  // namespace
}  // namespace qvn::record
