// Tests of the file work of Copy and Delete over a temporary folder, failures made by the
// fault double: no mech is lost or replaced, and no mech is left beside notes not its own.
#include "files/copy_delete.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/test_folder.h"

namespace qvn::files {
namespace {

using test_support::FaultyFileSystem;
using Names = std::vector<std::string>;
using Op = FaultyFileSystem::Op;

// Runs copy_mech and delete_mech on files in a temporary folder, through a double that forwards to
// the real file system and fails chosen calls. Each file starts with its own name as its content,
// so the tests compare names to see what stands in the folder and contents to see which file each
// one was. The rows of a table share one folder and one double, so every row first empties the
// folder and clears the failures, then arranges its own case.
class CopyDeleteTest : public test_support::TempFolderTest {
protected:
    void put_all(const Names& files) const {
        for (const auto& f : files)
            put(f, f);  // the content names the file it started as
    }
    // Removes through std::filesystem and not through fs, so that a failure still chosen by the
    // row before can't block the cleaning.
    void empty_folder() {
        for (const auto& f : names())
            std::filesystem::remove(at(f));
        fs.clear_failures();
    }

    // Declared before fs, which keeps a reference to it: members are made in this order and
    // destroyed in reverse.
    PosixFileSystem real;
    FaultyFileSystem fs{real};
};

TEST_F(CopyDeleteTest, CopySetsAsideNotesOfNoMechUnderItsNewName) {
    put_all({"nva00usr.mek", "nva02plr.mek", "nva99usr.fil"});
    EXPECT_TRUE(copy_mech(fs, dir(), "nva02plr.mek"));
    EXPECT_EQ(names(), (Names{"nva00usr.mek", "nva99usr.mek", "nva99usr.orphan.fil"}));
    // The contents show that both files were moved: the 99 mech is the old last-game file, and the
    // orphan holds what stood in nva99usr.fil.
    EXPECT_EQ(content("nva99usr.mek"), "nva02plr.mek");
    EXPECT_EQ(content("nva99usr.orphan.fil"), "nva99usr.fil");
}

TEST_F(CopyDeleteTest, ACopyThatCannotBeDoneChangesNothing) {
    struct Row {
        const char* name;
        // A function, because it has to run inside the loop: files put or failures chosen while
        // the table is built would be wiped by empty_folder.
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"the chassis holds a 99 already", [this] { put_all({"nva99usr.mek"}); }},
        {"the orphan under the new name can't be set aside",
         [this] {
             put_all({"nva99usr.fil"});
             fs.fail_on(Op::Rename, "nva99usr.fil");
         }},
        {"the mech file can't be renamed", [this] { fs.fail_on(Op::Rename, "nva02plr.mek"); }},
        {"the folder can't be read", [this] { fs.fail_all(Op::List); }},
    };
    for (const auto& r : rows) {
        empty_folder();
        put_all({"nva02plr.mek"});
        r.arrange();
        // Taken after arrange, so that the files a row adds belong to the state that must not
        // change.
        const Names before = names();
        EXPECT_FALSE(copy_mech(fs, dir(), "nva02plr.mek")) << r.name;
        EXPECT_EQ(names(), before) << r.name;
        for (const auto& f : names())
            EXPECT_EQ(content(f), f) << r.name;
    }
}

TEST_F(CopyDeleteTest, DeleteLeavesNoNotesWhereAMechWouldTakeThem) {
    struct Row {
        const char* name;
        bool with_notes;
        // Refusing Remove for the notes still lets them be set aside, which is a rename; refusing
        // Rename as well leaves them where they are.
        std::vector<std::pair<Op, const char*>> refused;
        DeleteResult result;
        Names after;
    };
    const Row rows[] = {
        {"mech and notes deleted", true, {}, DeleteResult::Deleted, {"nva00usr.mek"}},
        {"a mech without notes", false, {}, DeleteResult::Deleted, {"nva00usr.mek"}},
        {"notes that can't be deleted set aside",
         true,
         {{Op::Remove, "nva01usr.fil"}},
         DeleteResult::NotesAside,
         {"nva00usr.mek", "nva01usr.orphan.fil"}},
        {"notes that can't be moved either stay",
         true,
         {{Op::Remove, "nva01usr.fil"}, {Op::Rename, "nva01usr.fil"}},
         DeleteResult::NotesLeft,
         {"nva00usr.mek", "nva01usr.fil"}},
        {"a mech file that can't be deleted keeps its notes",
         true,
         {{Op::Remove, "nva01usr.mek"}},
         DeleteResult::NotDeleted,
         {"nva00usr.mek", "nva01usr.fil", "nva01usr.mek"}},
    };
    for (const auto& r : rows) {
        empty_folder();
        put_all({"nva00usr.mek", "nva01usr.mek"});
        if (r.with_notes) put_all({"nva01usr.fil"});
        for (const auto& [op, name] : r.refused)
            fs.fail_on(op, name);
        EXPECT_EQ(delete_mech(fs, dir(), "nva01usr.mek"), r.result) << r.name;
        EXPECT_EQ(names(), r.after) << r.name;
        // Only the first eight characters are compared, because notes set aside have a new name
        // over their old content: nva01usr.orphan.fil holds "nva01usr.fil", and both begin with
        // "nva01usr".
        for (const auto& f : names())
            EXPECT_EQ(content(f).value_or("").substr(0, 8), f.substr(0, 8)) << r.name;
    }
}

}  // namespace
}  // namespace qvn::files
