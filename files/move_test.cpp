// Tests of a move's file work over a temporary folder, its failures made by the fault
// double: no mech or notes file is lost, parted from its mech or left under a temporary name.
#include "files/move.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "files/posix_file_system.h"
#include "files/repair.h"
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

std::string nova(int n, const char* ext) {
    char name[16];
    std::snprintf(name, sizeof name, "nva%02dusr.%s", n, ext);
    return name;
}

class MoveTest : public test_support::TempFolderTest, protected test_support::ListingForm {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form.show();
    }

    // Own Novas 00 to count - 1, each file holding its first name.
    void novas(int count, bool with_notes = true) const {
        for (int n = 0; n < count; ++n) {
            put(nova(n, "mek"), nova(n, "mek"));
            if (with_notes) put(nova(n, "fil"), nova(n, "fil"));
        }
    }
    void read_listings() {
        l.File1.set_pattern("nva??usr.mek");
        dirset(l, dir());
    }
    // The first stems of the mechs in number order, each checked to stand beside the
    // notes file it started with, and no temporary name left.
    std::string order() const {
        std::string out;
        for (const auto& name : names()) {
            EXPECT_EQ(name.find(".xxx"), std::string::npos) << name;
            EXPECT_EQ(name.find(".yyy"), std::string::npos) << name;
            if (name.size() != 12 || name.substr(8) != ".mek") continue;
            const std::string was = content(name).value_or("?");
            const auto notes = content(name.substr(0, 8) + ".fil");
            if (notes) {
                EXPECT_EQ(notes->substr(0, 8), was.substr(0, 8))
                    << name << " parted from its notes";
            }
            out += was.substr(3, 2) + " ";
        }
        return out;
    }
};

TEST_F(MoveTest, ShiftsTheMechsAtAndAboveTheClickAndPlacesTheMech) {
    novas(5);
    read_listings();
    const MoveOutcome out = move_files(fs, dir(), "nva01", l, 3);
    EXPECT_EQ(out.result, MoveResult::Moved);
    EXPECT_TRUE(out.completed);
    // B at 03, D and E one up: the renumbering after the move closes the gap at 01.
    EXPECT_EQ(order(), "00 02 01 03 04 ");
    EXPECT_TRUE(exists("nva05usr.mek"));
    EXPECT_FALSE(exists("nva01usr.mek"));
}

TEST_F(MoveTest, AFailureBeforeAnythingShiftedIsUndone) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        const char* prefix;
        int selindex;
    };
    const Row rows[] = {
        {"temporary name taken by a leftover", [this] { put("nva01usr.xxx", "leftover"); }, "nva01",
         3},
        {"moved mech gone since the listing",
         [this] { std::filesystem::remove(at("nva01usr.mek")); }, "nva01", 3},
        {"notes of the moved mech not renamed", [this] { fs.fail_on(Op::Rename, "nva01usr.fil"); },
         "nva01", 3},
        {"first shift refused", [this] { fs.fail_on(Op::Rename, "nva05usr.mek"); }, "nva01", 3},
        // The last mech onto itself shifts nothing; its placement is the third rename.
        {"placement refused with nothing shifted",
         [this] { fs.fail_nth(Op::Rename, fs.calls(Op::Rename) + 3); }, "nva04", 4},
    };
    for (const auto& r : rows) {
        for (const auto& f : names())
            std::filesystem::remove(at(f));
        fs.clear_failures();
        novas(5);
        read_listings();
        r.arrange();
        const Names before = names();
        const MoveOutcome out = move_files(fs, dir(), r.prefix, l, r.selindex);
        EXPECT_EQ(out.result, MoveResult::NotMoved) << r.name;
        EXPECT_FALSE(out.completed) << r.name;
        EXPECT_EQ(names(), before) << r.name;
        for (const auto& f : names()) {
            if (f != "nva01usr.xxx") {
                EXPECT_EQ(content(f), f) << r.name;
            }
        }
    }
}

TEST_F(MoveTest, APlacementRefusedAfterTheShiftsTakesAFreeNumber) {
    novas(5);
    read_listings();
    // Each mech goes with its notes in three renames (notes to a pending name, the mech,
    // the notes beside it): 1 to 3 set the mech aside, 4 to 9 shift E and D; 10 and 11
    // are the first renames of the two tries at the target.
    const int base = fs.calls(Op::Rename);
    fs.fail_nth(Op::Rename, base + 10);
    fs.fail_nth(Op::Rename, base + 11);
    const MoveOutcome out = move_files(fs, dir(), "nva01", l, 3);
    EXPECT_EQ(out.result, MoveResult::Misplaced);
    EXPECT_TRUE(out.completed);
    EXPECT_EQ(order(), "00 01 02 03 04 ") << "B took 01, the first number free";
    EXPECT_TRUE(exists("nva05usr.mek"));
}

TEST_F(MoveTest, AShiftThatFailsKeepsItsMechWithItsNotes) {
    novas(5);
    read_listings();
    fs.fail_on(Op::Rename, "nva03usr.mek");  // D can't move up, and B can't take 03
    const MoveOutcome out = move_files(fs, dir(), "nva01", l, 3);
    EXPECT_EQ(out.result, MoveResult::Misplaced);
    EXPECT_EQ(order(), "00 01 02 03 04 ");
    EXPECT_EQ(content("nva03usr.fil"), "nva03usr.fil");
    EXPECT_EQ(content("nva05usr.fil"), "nva04usr.fil");
}

TEST_F(MoveTest, AShiftedMechWithoutNotesIsShiftedAllTheSame) {
    novas(3, false);
    put("nva01usr.fil", "nva01usr.fil");
    read_listings();
    const MoveOutcome out = move_files(fs, dir(), "nva01", l, 0);
    EXPECT_EQ(out.result, MoveResult::Moved);
    EXPECT_EQ(order(), "01 00 02 ");
    EXPECT_EQ(content("nva00usr.fil"), "nva01usr.fil");
}

TEST_F(MoveTest, ARenameBackThatFailsTooIsReported) {
    novas(5);
    read_listings();
    const int base = fs.calls(Op::Rename);
    fs.fail_nth(Op::Rename, base + 2);  // the mech aside, after its notes went ahead
    fs.fail_nth(Op::Rename, base + 3);  // the notes back
    const MoveOutcome out = move_files(fs, dir(), "nva01", l, 3);
    EXPECT_EQ(out.result, MoveResult::Stranded);
    EXPECT_FALSE(out.completed);
    EXPECT_EQ(content("nva01usr.mek"), "nva01usr.mek");
    EXPECT_EQ(content("nva01usr.mek~nva01usr.xxx.notes"), "nva01usr.fil")
        << "kept, under a name that says whose they are";
    EXPECT_EQ(repair_folder(fs, dir()).size(), 1u);
    EXPECT_EQ(content("nva01usr.fil"), "nva01usr.fil") << "the next start puts them back";
}

TEST_F(MoveTest, NoShiftGivesTheNumberHundred) {
    novas(100, false);
    read_listings();
    const MoveOutcome out = move_files(fs, dir(), "nva05", l, 10);
    EXPECT_EQ(out.result, MoveResult::NotMoved);
    EXPECT_FALSE(exists("nva100usr.mek"));
    EXPECT_EQ(content("nva05usr.mek"), "nva05usr.mek");
    EXPECT_EQ(names().size(), 100u);
}

}  // namespace
}  // namespace qvn::files
