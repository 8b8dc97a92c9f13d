// The chassis table and its three lookups: by the file's code, exactly, and by the button.
#include "record/chassis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/test_sheet.h"

namespace qvn::record {
namespace {

using testing::TestSheet;

std::vector<std::string> maxima(const SheetControls& s) {
    return {s.lha.caption(),  s.llta.caption(), s.lrta.caption(), s.lcta.caption(),
            s.llaa.caption(), s.lraa.caption(), s.llla.caption(), s.lrla.caption()};
}

TEST(ChassisTableTest, RowsStandInCodeOrderWithTheirIndex) {
    for (std::size_t i = 0; i < chassistable.size(); ++i) {
        EXPECT_EQ(chassistable[i].chassisnum, static_cast<int>(i));
        if (i > 0) {
            EXPECT_LT(chassistable[i - 1].chassiscode, chassistable[i].chassiscode);
        }
        EXPECT_EQ(chassistable[i].titlesuffix,
                  " " + std::string(chassistable[i].chassisname) + "'s");
        EXPECT_EQ(chassistable[i].maxhead, 9);
    }
}

TEST(ChassisTableTest, MaxFactorIsTheLargestWithinAnEngineOf400) {
    for (const ChassisRow& row : chassistable) {
        EXPECT_LE(row.maxtons * row.maxfactor, 400) << row.chassiscode;
        EXPECT_GT(row.maxtons * (row.maxfactor + 1), 400) << row.chassiscode;
    }
}

TEST(ChassisTableTest, TwinChassisShareEveryLimit) {
    const std::pair<const char*, const char*> twins[] = {
        {"hlb", "rfl"}, {"grg", "whm"}, {"mrd", "whk"}};
    for (const auto& [a, b] : twins) {
        const ChassisRow* x = find_chassis(a);
        const ChassisRow* y = find_chassis(b);
        ASSERT_TRUE(x && y) << a << " " << b;
        EXPECT_EQ(std::vector<int>({x->maxtons, x->maxfactor, x->maxhead, x->maxtorso, x->maxctorso,
                                    x->maxarm, x->maxleg}),
                  std::vector<int>({y->maxtons, y->maxfactor, y->maxhead, y->maxtorso, y->maxctorso,
                                    y->maxarm, y->maxleg}))
            << a << " " << b;
    }
}

TEST(ChassisLookupTest, CodesAreComparedExactly) {
    struct Case {
        const char* code;
        bool found;
    };
    const Case cases[] = {{"nva", true}, {"NVA", false}, {"Nva", false},
                          {"nv", false}, {"", false},    {"nvax", false}};
    for (const Case& c : cases)
        EXPECT_EQ(find_chassis(c.code) != nullptr, c.found) << c.code;
}

TEST(ChassisLookupTest, GetengineKeepsTheLastFoundLimitForAnUnknownCode) {
    RecordState state;
    struct Step {
        const char* filecode;
        std::optional<int> factorlimit;
    };
    const Step steps[] = {
        {"NVA", std::nullopt}, {"nva", 8}, {"NVA", 8}, {"drw", 4}, {"xyz", 4}, {"frm", 20}};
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
        {"DRW", {"9", "42", "42", "62", "34", "34", "42", "42"}},  // kept from drw
        {"stm", {"9", "26", "26", "36", "18", "18", "26", "26"}},
    };
    TestSheet t;
    for (const Case& c : cases) {
        t.state.filecode = c.filecode;
        getarmor(t.state, t.sheet);
        EXPECT_EQ(maxima(t.sheet), c.captions) << c.filecode;
    }
}

TEST(ChassisLookupTest, GetarmorFindingNoCodeLeavesEmptyCaptionsEmpty) {
    TestSheet t;
    t.state.filecode = "Jnr";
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
    const Case cases[] = {
        {"equal to the chassis", 8, "50", "50", false},
        {"one ton more", 8, "51", "50", true},
        {"lighter", 0, "20", "100", false},
        {"heaviest chassis exceeded", 0, "101", "100", true},
        {"no chassis", kNoChassis, "255", "old", false},
    };
    for (const Case& c : cases) {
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
    EXPECT_EQ(checkton(t.sheet, 1), Verdict::Clean);
    EXPECT_EQ(t.sheet.tonlabel.backcolor(), kBrokenRuleColor);
}

TEST(CheckTonTest, TheButtonDecidesWhileTheFileCodeFindsNothing) {
    // A file listed as "NVA03usr.mek" under the Nova button.
    TestSheet t;
    t.state.filecode = "nva";
    getengine(t.state);
    getarmor(t.state, t.sheet);
    t.state.filecode = "NVA";
    t.state.factorlimit = 3;
    getengine(t.state);
    getarmor(t.state, t.sheet);
    EXPECT_EQ(t.state.factorlimit, 3);
    EXPECT_EQ(t.sheet.lcta.caption(), "32");
    t.sheet.tonlabel.set_caption("55");
    EXPECT_EQ(checkton(t.sheet, 8), Verdict::BrokeRule);
    EXPECT_EQ(t.sheet.maxtonlabel.caption(), "50");
}

}  // namespace
}  // namespace qvn::record
