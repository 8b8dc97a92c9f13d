// Tests of the renumbering of the own mechs over a temporary folder.
#include "files/renumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/listing_form.h"
#include "test_support/test_folder.h"
#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::files {
namespace {

using test_support::FaultyFileSystem;
using Names = std::vector<std::string>;
using Op = FaultyFileSystem::Op;

// Sets up a temporary folder and the listings for the tests below. They share one sequence: put
// files down, read them with dirset, run optimize, then compare the folder's names and contents.
class RenumberTest : public test_support::TempFolderTest, protected test_support::ListingForm {
protected:
    // This override replaces the base's SetUp, so it has to call it itself.
    void SetUp() override {
        TempFolderTest::SetUp();
        form.show();
    }

    // As a file's content is its first name, a test can tell after the pass which file landed
    // where: nva01usr.mek holding "nva05usr.mek" was number 05 before.
    void put_all(const Names& files) const {
        for (const auto& f : files)
            put(f, f);  // the content names the file it started as
    }
};

TEST_F(RenumberTest, ClosesGapsPerChassisWithNotesFollowing) {
    struct Row {
        const char* name;
        Names before;
        Names after;
    };
    // The after lists are in byte order, the order names() is compared in, so upper case comes
    // before lower case and .fil before .mek.
    const Row rows[] = {
        {"gaps closed, notes follow their mech",
         {"nva00usr.mek", "nva02usr.mek", "nva05usr.mek", "nva02usr.fil"},
         {"nva00usr.mek", "nva01usr.fil", "nva01usr.mek", "nva02usr.mek"}},
        {"two chassis numbered apart",
         {"drw00usr.mek", "drw03usr.mek", "nva01usr.mek"},
         {"drw00usr.mek", "drw01usr.mek", "nva00usr.mek"}},
        {"one chassis numbered from 00",
         {"whm04usr.mek", "whm07usr.mek"},
         {"whm00usr.mek", "whm01usr.mek"}},
        {"last-game mechs and other files untouched",
         {"nva04plr.mek", "nva04plr.fil", "nva02usr.mek", "nva02usr.fil", "nva03usr.xxx",
          "nva100usr.mek"},
         {"nva00usr.fil", "nva00usr.mek", "nva03usr.xxx", "nva04plr.fil", "nva04plr.mek",
          "nva100usr.mek"}},
        {"mech without notes renumbered alone",
         {"nva03usr.mek", "nva05usr.mek", "nva05usr.fil"},
         {"nva00usr.mek", "nva01usr.fil", "nva01usr.mek"}},
        // Codes differing only in case are two chassis; the second one's 00 is taken.
        {"codes compared exactly",
         {"nva00usr.mek", "Nva05usr.mek"},
         {"Nva05usr.mek", "nva00usr.mek"}},
    };
    for (const auto& r : rows) {
        // The fixture is made once for the test and not once per row, so the last row's files have
        // to go first.
        for (const auto& f : names())
            std::filesystem::remove(at(f));
        put_all(r.before);
        // Needed after the files are laid out: optimize works on filemy as last read and would
        // otherwise number the previous row's entries.
        dirset(l, dir());
        optimize(fs, dir(), l);
        EXPECT_EQ(names(), r.after) << r.name;
    }
}

// Names alone would not show two mechs swapped or notes given to the wrong one; the contents do.
// Here 02 and its notes become 00, and 05 becomes 01.
TEST_F(RenumberTest, RenamedFilesKeepTheirContent) {
    put_all({"nva02usr.mek", "nva02usr.fil", "nva05usr.mek"});
    dirset(l, dir());
    optimize(fs, dir(), l);
    EXPECT_EQ(content("nva00usr.mek"), "nva02usr.mek");
    EXPECT_EQ(content("nva00usr.fil"), "nva02usr.fil");
    EXPECT_EQ(content("nva01usr.mek"), "nva05usr.mek");
}

TEST_F(RenumberTest, SecondPassRenamesNothing) {
    put_all({"drw01usr.mek", "drw01usr.fil", "drw04usr.mek", "nva07usr.mek"});
    dirset(l, dir());
    optimize(fs, dir(), l);
    const Names first = names();
    // The count runs on from the first pass, so the second is judged by the difference. It needs
    // no dirset, because the first pass ended by refreshing the listings.
    const int renames = fs.calls(Op::Rename);
    optimize(fs, dir(), l);
    EXPECT_EQ(names(), first);
    EXPECT_EQ(fs.calls(Op::Rename), renames);
}

// The folder is still empty when the listing is read, so the pass has no entry to number, although
// a mech is there by the time it runs.
TEST_F(RenumberTest, EmptyListingOnlyRefreshes) {
    l.File1.set_pattern("nva??usr.mek");
    dirset(l, dir());
    put_all({"nva03usr.mek"});  // after the read: not this pass's business
    const int reads = fs.calls(Op::List);
    optimize(fs, dir(), l);
    EXPECT_EQ(fs.calls(Op::Rename), 0);
    // The three reads are the closing refresh of the three listings. The folder's names are read
    // at the first rename that is due, and none is due here.
    EXPECT_EQ(fs.calls(Op::List), reads + 3);
    EXPECT_EQ(names(), (Names{"nva03usr.mek"}));
}

TEST_F(RenumberTest, RefreshesTheThreeListingsAtTheEnd) {
    put_all({"nva02usr.mek", "nva04usr.mek", "nva09plr.mek"});
    l.File1.set_pattern("nva??usr.mek");
    dirset(l, dir());
    // Put down after dirset, so this mech can get into fileenemy only through the refresh that
    // ends the pass.
    put_all({"nva01plr.mek"});
    optimize(fs, dir(), l);
    EXPECT_EQ(l.filemy.entries(), (Names{"nva00usr.mek", "nva01usr.mek"}));
    EXPECT_EQ(l.fileenemy.entries(), (Names{"nva01plr.mek", "nva09plr.mek"}));
    EXPECT_EQ(l.File1.entries(), (Names{"nva00usr.mek", "nva01usr.mek"}));
}

TEST_F(RenumberTest, WorksOnTheListingAsLastReadAndTheNextPassClosesTheGap) {
    put_all({"nva00usr.mek", "nva02usr.mek", "nva02usr.fil", "nva05usr.mek", "nva05usr.fil"});
    dirset(l, dir());
    // Behind the listing's back: one listed mech goes with its notes, one unlisted comes.
    std::filesystem::remove(at("nva02usr.mek"));
    // Notes left behind here would belong to no mech and would be set aside when nva05 takes
    // number 02.
    std::filesystem::remove(at("nva02usr.fil"));
    put_all({"nva08usr.mek"});

    // The listing still holds 00, 02 and 05. Renaming 02 to 01 finds no file, but the counter has
    // moved on, so 05 becomes 02 with its notes.
    optimize(fs, dir(), l);
    EXPECT_EQ(names(), (Names{"nva00usr.mek", "nva02usr.fil", "nva02usr.mek", "nva08usr.mek"}))
        << "the vanished entry leaves 01 free; the newcomer waits";
    // This pass sees 00, 02 and 08 from the refresh that ended the one before, and numbers them
    // 00, 01 and 02.
    optimize(fs, dir(), l);
    EXPECT_EQ(names(), (Names{"nva00usr.mek", "nva01usr.fil", "nva01usr.mek", "nva02usr.mek"}));
    EXPECT_EQ(content("nva01usr.fil"), "nva05usr.fil");
    EXPECT_EQ(content("nva02usr.mek"), "nva08usr.mek");
}

TEST_F(RenumberTest, FailedMechRenameKeepsItsNotes) {
    put_all({"nva00usr.mek", "nva03usr.mek", "nva03usr.fil", "nva07usr.mek", "nva07usr.fil"});
    fs.fail_on(Op::Rename, "nva03usr.mek");
    dirset(l, dir());
    optimize(fs, dir(), l);
    // nva03 stays with its notes; the counter moved on, so nva07 takes 02.
    EXPECT_EQ(names(), (Names{"nva00usr.mek", "nva02usr.fil", "nva02usr.mek", "nva03usr.fil",
                              "nva03usr.mek"}));
    EXPECT_EQ(content("nva03usr.fil"), "nva03usr.fil");
    EXPECT_EQ(content("nva02usr.fil"), "nva07usr.fil");
}

// Notes without a mech must not end up beside a mech that is given their number. They move to an
// .orphan name, numbered from 2 when that name is taken, and stay put when no mech lands there.
TEST_F(RenumberTest, NotesOfNoMechAreSetAsideBeforeAMechTakesTheirNumber) {
    struct Row {
        const char* name;
        Names before;
        // Each file after the pass and the name it started as.
        std::vector<std::pair<std::string, std::string>> after;
    };
    // In the last row the new name keeps the chassis code as the file had it, while the rest comes
    // out in lower case: NVA03USR.MEK becomes NVA00usr.mek.
    const Row rows[] = {
        {"orphan where the next mech and its notes land",
         {"nva00usr.mek", "nva01usr.fil", "nva02usr.mek", "nva02usr.fil"},
         {{"nva00usr.mek", "nva00usr.mek"},
          {"nva01usr.fil", "nva02usr.fil"},
          {"nva01usr.mek", "nva02usr.mek"},
          {"nva01usr.orphan.fil", "nva01usr.fil"}}},
        {"orphan where a mech without notes lands",
         {"nva00usr.fil", "nva03usr.mek"},
         {{"nva00usr.mek", "nva03usr.mek"}, {"nva00usr.orphan.fil", "nva00usr.fil"}}},
        {"a second orphan of a stem gets a number",
         {"nva00usr.fil", "nva00usr.orphan.fil", "nva04usr.mek"},
         {{"nva00usr.mek", "nva04usr.mek"},
          {"nva00usr.orphan.fil", "nva00usr.orphan.fil"},
          {"nva00usr.orphan2.fil", "nva00usr.fil"}}},
        {"orphan where no mech lands stays",
         {"nva00usr.mek", "nva05usr.fil"},
         {{"nva00usr.mek", "nva00usr.mek"}, {"nva05usr.fil", "nva05usr.fil"}}},
        {"upper-case notes follow their mech",
         {"NVA03USR.MEK", "NVA03USR.FIL"},
         {{"NVA00usr.fil", "NVA03USR.FIL"}, {"NVA00usr.mek", "NVA03USR.MEK"}}},
    };
    for (const auto& r : rows) {
        for (const auto& f : names())
            std::filesystem::remove(at(f));
        put_all(r.before);
        dirset(l, dir());
        optimize(fs, dir(), l);
        Names expected;
        for (const auto& [name, was] : r.after) {
            expected.push_back(name);
            EXPECT_EQ(content(name), was) << r.name << ": " << name;
        }
        // Sorted so that a row may list its files in any order. Comparing the whole list also
        // catches a file that the row doesn't name.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names(), expected) << r.name;
    }
}

// Wherever the step from 03 to 01 is refused, at the old notes name, the new notes name or the new
// mech name, the result is the same: the pair stays whole under 03.
TEST_F(RenumberTest, AMechWhoseNotesCannotFollowStaysWithThem) {
    struct Row {
        const char* name;
        const char* refused;  // every rename from or to this name fails
    };
    const Row rows[] = {
        {"its notes file can't be renamed", "nva03usr.fil"},
        {"the notes can't take the new name", "nva01usr.fil"},
        {"the mech can't take the new name", "nva01usr.mek"},
    };
    for (const auto& r : rows) {
        for (const auto& f : names())
            std::filesystem::remove(at(f));
        // Failures set with fail_on stay in force, so without this a row would also run with the
        // refusals of the rows before it.
        fs.clear_failures();
        put_all({"nva00usr.mek", "nva03usr.mek", "nva03usr.fil", "nva07usr.mek", "nva07usr.fil"});
        fs.fail_on(Op::Rename, r.refused);
        dirset(l, dir());
        optimize(fs, dir(), l);
        // nva03 keeps its number with its notes, the step counting as done: nva07 takes 02.
        EXPECT_EQ(names(), (Names{"nva00usr.mek", "nva02usr.fil", "nva02usr.mek", "nva03usr.fil",
                                  "nva03usr.mek"}))
            << r.name;
        EXPECT_EQ(content("nva03usr.fil"), "nva03usr.fil") << r.name;
        EXPECT_EQ(content("nva02usr.fil"), "nva07usr.fil") << r.name;
    }
}

TEST_F(RenumberTest, EntriesAfterAChassisHundredthKeepTheirNames) {
    // 99 numbered mechs and two whose number is no number: 101 entries of one chassis.
    Names files;
    // Stops at 98, which leaves 99 as the one free number for the two entries that follow.
    for (int i = 0; i < 99; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "nva%02dusr.mek", i);
        files.emplace_back(name);
    }
    // Letters sort after digits, so these are entries 100 and 101. At nvaxa the counter is 99 and
    // it becomes nva99; at nvaxb it is 100, past the last number, and the entry is skipped.
    files.insert(files.end(), {"nvaxausr.mek", "nvaxausr.fil", "nvaxbusr.mek", "nvaxbusr.fil"});
    put_all(files);
    dirset(l, dir());
    // Makes sure that both names without a number are listed; otherwise the limit would not be
    // reached and the checks below would prove nothing.
    ASSERT_EQ(l.filemy.list_count(), 101);

    optimize(fs, dir(), l);
    EXPECT_EQ(content("nva99usr.mek"), "nvaxausr.mek");
    EXPECT_EQ(content("nva99usr.fil"), "nvaxausr.fil");
    EXPECT_TRUE(exists("nvaxbusr.mek"));
    EXPECT_TRUE(exists("nvaxbusr.fil"));
    EXPECT_FALSE(exists("nva100usr.mek"));
    // Counted after the pass has refreshed filemy, so a mech renamed to something the listing
    // doesn't show would be missing here.
    EXPECT_EQ(l.filemy.list_count(), 101) << "no mech drops out of the listing";
}

}  // namespace
}  // namespace qvn::files
