// Tests of the start-up repair over folders as a stopped renumbering or move leaves them.
#include "files/repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/test_folder.h"

namespace qvn::files {
namespace {

using test_support::FaultyFileSystem;
using Names = std::vector<std::string>;
using Op = FaultyFileSystem::Op;

// Fixture for running the repair on real files in a temporary folder, through a file system whose
// calls a test can make fail.
class RepairTest : public test_support::TempFolderTest {
protected:
    // Declared before fs because members are initialised in declaration order and fs is built from
    // it.
    PosixFileSystem real;
    FaultyFileSystem fs{real};
};

// Runs each row as its own small folder: the files are written, repaired once, then compared by
// report count, by content and by full listing. Since a file's content tells where it came from,
// notes that end beside the wrong mech show up even when the names look right.
TEST_F(RepairTest, PutsEveryFileWhereItBelongs) {
    struct Row {
        const char* name;
        // Each file before: its name and what it holds (the name it started as).
        std::vector<std::pair<std::string, std::string>> before;
        std::vector<std::pair<std::string, std::string>> after;
        // Lines reported, not files renamed: notes that travel with a mech share its line, and
        // mechs shifted to make room add none.
        std::size_t lines;
    };
    // In the shift row the others are 00, 02, 04 and 05, so count is 4 and place is min(1, 4) = 1.
    // Their wanted numbers are 0, 2, 3 and 4: 04 moves down to 03 first, which frees 04 for 05,
    // and the stopped mech then takes 01.
    const Row rows[] = {
        {"notes join their mech at its new name",
         {{"nva02usr.mek", "nva03usr.mek"}, {"nva03usr.mek~nva02usr.mek.notes", "nva03usr.fil"}},
         {{"nva02usr.mek", "nva03usr.mek"}, {"nva02usr.fil", "nva03usr.fil"}},
         1},
        {"notes go back to a mech that never left",
         {{"nva03usr.mek", "nva03usr.mek"}, {"nva03usr.mek~nva02usr.mek.notes", "nva03usr.fil"}},
         {{"nva03usr.mek", "nva03usr.mek"}, {"nva03usr.fil", "nva03usr.fil"}},
         1},
        {"notes between two mechs go aside",
         {{"nva02usr.mek", "nva02usr.mek"},
          {"nva03usr.mek", "nva03usr.mek"},
          {"nva03usr.mek~nva02usr.mek.notes", "nva03usr.fil"}},
         {{"nva02usr.mek", "nva02usr.mek"},
          {"nva03usr.mek", "nva03usr.mek"},
          {"nva03usr.orphan.fil", "nva03usr.fil"}},
         1},
        {"a moved mech goes back to its place with its notes",
         {{"nva00usr.mek", "A"},
          {"nva02usr.mek", "C"},
          {"nva03usr.mek", "D"},
          {"nva01usr.xxx", "B"},
          {"nva01usr.yyy", "notes of B"}},
         {{"nva00usr.mek", "A"},
          {"nva01usr.mek", "B"},
          {"nva01usr.fil", "notes of B"},
          {"nva02usr.mek", "C"},
          {"nva03usr.mek", "D"}},
         1},
        {"stopped in the shift: the others close up around the mech",
         {{"nva00usr.mek", "A"},
          {"nva02usr.mek", "C"},
          {"nva02usr.fil", "notes of C"},
          {"nva04usr.mek", "D"},
          {"nva05usr.mek", "E"},
          {"nva01usr.xxx", "B"}},
         {{"nva00usr.mek", "A"},
          {"nva01usr.mek", "B"},
          {"nva02usr.mek", "C"},
          {"nva02usr.fil", "notes of C"},
          {"nva03usr.mek", "D"},
          {"nva04usr.mek", "E"}},
         1},
        {"notes on their way to the placed mech",
         {{"nva00usr.mek", "A"},
          {"nva03usr.mek", "B"},
          {"nva01usr.xxx~nva03usr.mek.notes", "notes of B"}},
         {{"nva00usr.mek", "A"}, {"nva03usr.mek", "B"}, {"nva03usr.fil", "notes of B"}},
         1},
        {"temporary notes of no mech go aside",
         {{"nva00usr.mek", "A"}, {"nva01usr.yyy", "notes"}},
         {{"nva00usr.mek", "A"}, {"nva01usr.orphan.fil", "notes"}},
         1},
        {"a folder in order is left alone",
         {{"nva00usr.mek", "A"}, {"nva00usr.fil", "notes of A"}, {"nva03usr.fil", "orphan"}},
         {{"nva00usr.mek", "A"}, {"nva00usr.fil", "notes of A"}, {"nva03usr.fil", "orphan"}},
         0},
    };
    for (const auto& r : rows) {
        // The rows share one folder, and a mech left from an earlier row would count among the
        // others of the chassis and change the numbers.
        for (const auto& f : names())
            std::filesystem::remove(at(f));
        for (const auto& [name, held] : r.before)
            put(name, held);
        const auto lines = repair_folder(fs, dir());
        EXPECT_EQ(lines.size(), r.lines) << r.name;
        Names expected;
        for (const auto& [name, held] : r.after) {
            expected.push_back(name);
            EXPECT_EQ(content(name), held) << r.name << ": " << name;
        }
        // Rows list a mech before its notes, but "fil" sorts before "mek". Comparing whole
        // listings also catches a temporary or pending name left behind.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names(), expected) << r.name;
    }
}

// The lines follow the order of the repair's passes, not of the names: pending notes, then stopped
// mechs, then temporary notes. So nva03 is reported first.
TEST_F(RepairTest, EachLineNamesTheFileAndWhereItWent) {
    put("nva00usr.mek", "A");
    // One other mech of the chassis stands in the folder, so place is min(1, 1) = 1 and the mech
    // keeps its number.
    put("nva01usr.xxx", "B");
    put("nva02usr.yyy", "notes");
    put("nva03usr.mek~nva00usr.mek.notes", "notes of A");
    const auto lines = repair_folder(fs, dir());
    EXPECT_EQ(lines, (Names{"nva03usr.mek~nva00usr.mek.notes: notes put back with their mech "
                            "nva00usr.mek",
                            "nva01usr.xxx: a mech put back in its list as nva01usr.mek",
                            "nva02usr.yyy: notes of no mech, set aside as nva02usr.orphan.fil"}));
}

TEST_F(RepairTest, AFolderThatCannotBeReadIsLeftAsItIs) {
    put("nva01usr.xxx", "B");
    fs.fail_all(Op::List);
    EXPECT_TRUE(repair_folder(fs, dir()).empty());
    // The empty answer alone would also fit a folder in order, so the name is checked too. Had the
    // listing worked, the lone mech would have gone to place min(1, 0) = 0.
    EXPECT_EQ(names(), (Names{"nva01usr.xxx"}));
}

}  // namespace
}  // namespace qvn::files
