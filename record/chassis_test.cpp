// The chassis table and its three lookups: by the file's code, exactly, and by the button.
#include "record/chassis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/test_sheet.h"

namespace qvn::record {
namespace {

using testing::TestSheet;

// The order is that of the expected lists in the getarmor tests; change both together.
std::vector<std::string> maxima(const SheetControls& s) {
    return {s.lha.caption(),  s.llta.caption(), s.lrta.caption(), s.lcta.caption(),
            s.llaa.caption(), s.lraa.caption(), s.llla.caption(), s.lrla.caption()};
}

TEST(ChassisTableTest, RowsStandInCodeOrderWithTheirIndex) {
    for (std::size_t i = 0; i < chassistable.size(); ++i) {
        // checkton uses the chassis number as an index into the table, so number and position must
        // agree.
        EXPECT_EQ(chassistable[i].chassisnum, static_cast<int>(i));
        if (i > 0) {
            // Strictly less, so a duplicate code fails as well as a misplaced one.
            EXPECT_LT(chassistable[i - 1].chassiscode, chassistable[i].chassiscode);
        }
        EXPECT_EQ(chassistable[i].titlesuffix,
                  " " + std::string(chassistable[i].chassisname) + "'s");
        EXPECT_EQ(chassistable[i].maxhead, 9);
    }
}

// Tonnage times factor is held to 400 from both sides. The Jenner's 35 x 11 = 385 fits and 35 x 12
// = 420 does not; the Firemoth's 20 x 20 reaches 400 exactly.
TEST(ChassisTableTest, MaxFactorIsTheLargestWithinAnEngineOf400) {
    for (const ChassisRow& row : chassistable) {
        EXPECT_LE(row.maxtons * row.maxfactor, 400) << row.chassiscode;
        EXPECT_GT(row.maxtons * (row.maxfactor + 1), 400) << row.chassiscode;
    }
}

// Each twin has its own row in the table, so a limit edited in one row and forgotten in the other
// fails here.
TEST(ChassisTableTest, TwinChassisShareEveryLimit) {
    const std::pair<const char*, const char*> twins[] = {
        {"hlb", "rfl"}, {"grg", "whm"}, {"mrd", "whk"}};
    for (const auto& [a, b] : twins) {
        const ChassisRow* x = find_chassis(a);
        const ChassisRow* y = find_chassis(b);
        // Stops the test on a missing code, before the null row would be read below.
        ASSERT_TRUE(x && y) << a << " " << b;
        EXPECT_EQ(std::vector<int>({x->maxtons, x->maxfactor, x->maxhead, x->maxtorso, x->maxctorso,
                                    x->maxarm, x->maxleg}),
                  std::vector<int>({y->maxtons, y->maxfactor, y->maxhead, y->maxtorso, y->maxctorso,
                                    y->maxarm, y->maxleg}))
            << a << " " << b;
    }
}

TEST(ChassisLookupTest, ButtonCodesAreComparedExactlyFileCodesWithoutCase) {
    struct Case {
        const char* code;
        const char* button;  // the chassis find_chassis gives, "" for none
        const char* file;    // the chassis file_chassis gives
    };
    // "nv" and "nvax" catch a lookup that compares only a common prefix, and the empty code must
    // not match as a prefix of everything. The last case ends in a byte outside ASCII, which must
    // not be taken for a letter in another case.
    const Case cases[] = {{"nva", "nva", "nva"}, {"NVA", "", "nva"}, {"Jnr", "", "jnr"},
                          {"nv", "", ""},        {"", "", ""},       {"nvax", "", ""},
                          {"nv\xC1", "", ""}};
    // Turns a null row into an empty code, so that "no row" compares equal to "" in the table of
    // cases.
    const auto code = [](const ChassisRow* row) { return row ? row->chassiscode : ""; };
    for (const Case& c : cases) {
        EXPECT_EQ(code(find_chassis(c.code)), c.button) << c.code;
        EXPECT_EQ(code(file_chassis(c.code)), c.file) << c.code;
    }
}

TEST(ChassisLookupTest, GetengineKeepsTheLastFoundLimitForAnUnknownCode) {
    RecordState state;
    struct Step {
        const char* filecode;
        std::optional<int> factorlimit;
    };
    // The order matters, since one state runs through all steps: the first "xyz" shows that an
    // unknown code sets nothing, the second that it keeps the 8 found for "NVA".
    const Step steps[] = {{"xyz", std::nullopt}, {"NVA", 8}, {"xyz", 8}, {"DrW", 4}, {"frm", 20}};
    for (const Step& s : steps) {
        state.filecode = s.filecode;
        getengine(state);
        EXPECT_EQ(state.factorlimit, s.factorlimit) << s.filecode;
    }
}

TEST(ChassisLookupTest, GetarmorWritesTheMaximaOfTheFilesChassis) {
    struct Case {
        const char* filecode;
        std::vector<std::string> captions;  // lha llta lrta lcta llaa lraa llla lrla
    };
    const Case cases[] = {
        {"frm", {"9", "10", "10", "12", "6", "6", "8", "8"}},
        {"drw", {"9", "42", "42", "62", "34", "34", "42", "42"}},
        {"xyz", {"9", "42", "42", "62", "34", "34", "42", "42"}},  // kept from drw
        {"STM", {"9", "26", "26", "36", "18", "18", "26", "26"}},
    };
    // Shared by all cases on purpose: "xyz" expects the captions that "drw" left, so the cases
    // cannot be reordered or given a sheet each.
    TestSheet t;
    for (const Case& c : cases) {
        t.state.filecode = c.filecode;
        getarmor(t.state, t.sheet);
        EXPECT_EQ(maxima(t.sheet), c.captions) << c.filecode;
    }
}

TEST(ChassisLookupTest, GetarmorFindingNoCodeLeavesEmptyCaptionsEmpty) {
    TestSheet t;
    // One letter away from the Jenner's "jnr", so a match on the first letters alone would fill
    // the captions.
    t.state.filecode = "jnx";
    getarmor(t.state, t.sheet);
    EXPECT_EQ(maxima(t.sheet), std::vector<std::string>(8));
}

TEST(CheckTonTest, MarksATonnageAboveThePressedChassis) {
    struct Case {
        const char* name;
        int curchassis;
        const char* tons;
        const char* maxtons;  // caption afterwards; "old" stands for the one before
        bool marked;
    };
    // The row without a chassis carries 255 tons, above every limit in the table. That it stays
    // unmarked and keeps "old" shows that checkton returned before touching the sheet.
    const Case cases[] = {
        {"equal to the chassis", 8, "50", "50", false},
        {"one ton more", 8, "51", "50", true},
        {"lighter", 0, "20", "100", false},
        {"heaviest chassis exceeded", 0, "101", "100", true},
        {"no chassis", kNoChassis, "255", "old", false},
    };
    for (const Case& c : cases) {
        // A fresh sheet for each case, because checkton never clears a mark and an earlier one
        // would carry over.
        TestSheet t;
        t.sheet.maxtonlabel.set_caption("old");
        t.sheet.tonlabel.set_caption(c.tons);
        const Verdict verdict = checkton(t.sheet, c.curchassis);
        EXPECT_EQ(t.sheet.maxtonlabel.caption(), c.maxtons) << c.name;
        EXPECT_EQ(t.sheet.tonlabel.backcolor(), c.marked ? kBrokenRuleColor : kNormalColor)
            << c.name;
        EXPECT_EQ(verdict, c.marked ? Verdict::BrokeRule : Verdict::Clean) << c.name;
    }
}

TEST(CheckTonTest, NeverClearsAMarkOfAnEarlierCheck) {
    TestSheet t;
    t.sheet.tonlabel.set_backcolor(kBrokenRuleColor);
    t.sheet.tonlabel.set_caption("20");
    // Chassis 1 is the Firemoth with a limit of 20, so 20 tons is legal. The verdict speaks for
    // this check alone, while the colour keeps the earlier mark.
    EXPECT_EQ(checkton(t.sheet, 1), Verdict::Clean);
    EXPECT_EQ(t.sheet.tonlabel.backcolor(), kBrokenRuleColor);
}

TEST(CheckTonTest, TheButtonPressedDecidesTheTonnageTheFileCodeTheOtherLimits) {
    // A file listed as "NVA03usr.mek" under the Nova button, after a Dire Wolf.
    TestSheet t;
    // The Dire Wolf leaves a factor limit of 4 and a centre torso maximum of 62, so the 8 and 32
    // expected below can only come from the second lookup, in upper case.
    t.state.filecode = "drw";
    getengine(t.state);
    getarmor(t.state, t.sheet);
    t.state.filecode = "NVA";
    getengine(t.state);
    getarmor(t.state, t.sheet);
    EXPECT_EQ(t.state.factorlimit, 8);
    EXPECT_EQ(t.sheet.lcta.caption(), "32");
    // 55 tons lies above the Nova's 50 but below the Dire Wolf's 100, so the mark shows that the
    // limit came from button index 8.
    t.sheet.tonlabel.set_caption("55");
    EXPECT_EQ(checkton(t.sheet, 8), Verdict::BrokeRule);
    EXPECT_EQ(t.sheet.maxtonlabel.caption(), "50");
}

}  // namespace
}  // namespace qvn::record
