// Tests of the file, directory and drive list controls over a temporary folder.
#include "files/file_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/test_folder.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"

namespace qvn::files {
namespace {

using test_support::FaultyFileSystem;
using Names = std::vector<std::string>;
using toolkit::Input;

// Drives the lists over a real temporary folder, through calls the program makes and through the
// user's clicks, and checks what they show, what they select and when they read. A list's calls go
// through fs, which counts listings and can make them fail, and on to real. Test files are put and
// renamed on the disk without telling the lists, so a list shows such a change only after it reads
// again. DirListTest builds on the same fixture and adds a small tree of folders and a count of
// change events.
class FileListTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form.show();
    }

    toolkit::VirtualClock clock;
    toolkit::ScriptedServices services{clock};
    toolkit::Desktop desktop{clock, services};
    toolkit::Form form{desktop, "formmain"};
    PosixFileSystem real;
    FaultyFileSystem fs{real};
};

TEST_F(FileListTest, KeepsWhatItReadUntilPathPatternOrRefresh) {
    for (const char* f : {"nva01usr.mek", "nva00usr.mek", "nva00plr.mek"})
        put(f);
    auto& list = form.add<FileList>(nullptr, "filemy", fs);
    EXPECT_EQ(list.pattern(), "*.*");
    list.set_pattern("?????usr.mek");
    EXPECT_TRUE(list.set_path(dir()));
    EXPECT_EQ(list.entries(), (Names{"nva00usr.mek", "nva01usr.mek"}));

    // Both changes bypass fs and the list, so nothing tells the list that its names are out of
    // date.
    std::filesystem::rename(at("nva01usr.mek"), at("nva02usr.mek"));
    put("drw00usr.mek");
    EXPECT_EQ(list.entries(), (Names{"nva00usr.mek", "nva01usr.mek"})) << "still the old read";
    // The baseline is taken after the set-up reads and after entries() was asked for, so the loop
    // below counts only the reads its own rows cause.
    const int reads = fs.calls(FaultyFileSystem::Op::List);

    struct Row {
        const char* name;
        std::function<void()> read_again;
    };
    // Setting the path or pattern to the value it already has must still read the folder; a
    // shortcut for equal values would break the last two rows.
    const Row rows[] = {
        {"refresh", [&] { list.refresh(); }},
        {"same path", [&] { list.set_path(dir()); }},
        {"same pattern", [&] { list.set_pattern("?????usr.mek"); }},
    };
    int n = 0;
    for (const auto& r : rows) {
        // A new file in each pass proves that the names really were read again. The first pass
        // puts wlf00usr.mek and finds drw00, nva00, nva02 and wlf00, so the count is 3 + 1 and
        // nva02usr.mek stands at index 2. The wlf names sort last, which keeps that index the same
        // in later passes.
        put("wlf0" + std::to_string(n) + "usr.mek");
        r.read_again();
        // n goes up inside this check, and the count check after it relies on the new value.
        EXPECT_EQ(fs.calls(FaultyFileSystem::Op::List), reads + ++n) << r.name;
        EXPECT_EQ(list.list_count(), 3 + n) << r.name;
        EXPECT_EQ(list.list(2), "nva02usr.mek") << r.name;
    }
}

TEST_F(FileListTest, SelectionRunsFromMinusOneToTheLastEntry) {
    put("a.mek");
    put("b.mek");
    auto& list = form.add<FileList>(nullptr, "File1", fs);
    list.set_path(dir());
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(list.filename(), "");

    struct Row {
        int set;
        int index;
        const char* filename;
    };
    // The rows build on each other. With two entries, 2 and -2 are out of range and must leave the
    // selection of the row before, index 0, as it was; -1 is in range and clears it.
    const Row rows[] = {
        {1, 1, "b.mek"}, {0, 0, "a.mek"}, {2, 0, "a.mek"}, {-2, 0, "a.mek"}, {-1, -1, ""}};
    for (const auto& r : rows) {
        list.set_list_index(r.set);
        EXPECT_EQ(list.list_index(), r.index) << "set " << r.set;
        EXPECT_EQ(list.filename(), r.filename) << "set " << r.set;
    }

    list.set_list_index(1);
    list.refresh();
    EXPECT_EQ(list.list_index(), -1) << "a read clears the selection";
}

TEST_F(FileListTest, AFolderThatCannotBeReadGivesAnEmptyList) {
    put("a.mek");
    auto& list = form.add<FileList>(nullptr, "File1", fs);
    list.set_path(dir());
    ASSERT_EQ(list.list_count(), 1);
    // A failed read still takes over the new path, but it must not leave the names of the folder
    // before on show.
    EXPECT_FALSE(list.set_path(at("missing")));
    EXPECT_EQ(list.path(), at("missing"));
    EXPECT_EQ(list.list_count(), 0);

    // Fills the list again, so that the zero count at the end comes from the failed refresh and
    // not from the missing folder above.
    list.set_path(dir());
    fs.fail_all(FaultyFileSystem::Op::List);
    EXPECT_FALSE(list.refresh());
    EXPECT_EQ(list.list_count(), 0);
}

TEST_F(FileListTest, TheUserSelectsOnlyWhileTheListCanBeReached) {
    put("a.mek");
    auto& list = form.add<FileList>(nullptr, "File1", fs);
    list.set_path(dir());
    // The only entry has index 0, so 1 is just past the end.
    EXPECT_EQ(list.user_select(1), Input::Ignored);
    EXPECT_EQ(list.user_select(0), Input::Taken);
    EXPECT_EQ(list.filename(), "a.mek");
    // Clears the selection made above; otherwise the -1 expected at the end could not show that
    // the click on the hidden list did nothing.
    list.set_list_index(-1);
    list.set_visible(false);
    EXPECT_EQ(list.user_select(0), Input::Ignored);
    EXPECT_EQ(list.list_index(), -1);
}

class DirListTest : public FileListTest {
protected:
    void SetUp() override {
        FileListTest::SetUp();
        // The canonical form has no links, dots or doubled separators, so the paths the list gives
        // back can be compared with it as plain strings.
        base = std::filesystem::canonical(dir()).string();
        make_folder("mek");
        make_folder("mek/Beta");
        make_folder("mek/alpha");
        put("mek/nva00usr.mek");
        list.on_change = [this] { ++changes; };
    }

    std::string base;
    // Added while the fixture is being constructed, so it is on the form before SetUp shows it.
    // form and fs belong to the base class and therefore exist by then.
    DirList& list = form.add<DirList>(nullptr, "Dir1", fs);
    int changes = 0;
};

TEST_F(DirListTest, ShowsTheChainAndTheSubFolders) {
    // The doubled and the closing separator must both disappear from the path.
    EXPECT_TRUE(list.set_path(base + "//mek/"));
    EXPECT_EQ(list.path(), base + "/mek");
    EXPECT_EQ(changes, 1);

    // The chain from the root down to the open folder, then its sub-folders.
    const auto parts = std::filesystem::path(base).relative_path();
    // The root is put in by hand because relative_path() leaves it out of the parts.
    Names expected{"/"};
    for (const auto& p : parts)
        expected.push_back(p.string());
    expected.push_back("mek");
    // Taken before the sub-folders are added, so it is the index of mek. With a base of /tmp/x the
    // entries are /, tmp, x, mek, alpha, Beta: open is 3, open - 1 is the base, open + 2 is Beta
    // and open + 3 is past the end.
    const int open = static_cast<int>(expected.size()) - 1;
    // alpha comes before Beta only because letter case is ignored; by byte value the capital B
    // would come first. The mech file put into mek must not appear at all.
    expected.push_back("alpha");
    expected.push_back("Beta");
    EXPECT_EQ(list.entries(), expected);
    EXPECT_EQ(list.open_index(), open);
    EXPECT_EQ(list.list_index(), open);
    EXPECT_EQ(list.list_path(0), "/");
    EXPECT_EQ(list.list_path(open - 1), base);
    EXPECT_EQ(list.list_path(open), base + "/mek");
    EXPECT_EQ(list.list_path(open + 2), base + "/mek/Beta");
    EXPECT_EQ(list.list_path(open + 3), "");
}

TEST_F(DirListTest, AClickHighlightsAndADoubleClickOpens) {
    list.set_path(base + "/mek");
    const int alpha = list.open_index() + 1;
    EXPECT_EQ(list.user_select(alpha), Input::Taken);
    EXPECT_EQ(list.list_index(), alpha);
    EXPECT_EQ(list.path(), base + "/mek");
    // The one change is from set_path; the click moved the highlight without opening anything.
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(list.user_dblclick(alpha), Input::Taken);
    EXPECT_EQ(list.path(), base + "/mek/alpha");
    EXPECT_EQ(changes, 2);
    // Opening a folder builds the entries anew, so the highlight moves to the folder now open.
    EXPECT_EQ(list.list_index(), list.open_index());

    EXPECT_EQ(list.user_dblclick(list.open_index() - 1), Input::Taken) << "up the chain";
    EXPECT_EQ(list.path(), base + "/mek");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(list.user_dblclick(list.open_index()), Input::Taken);
    EXPECT_EQ(changes, 3) << "opening the open folder changes nothing";

    list.set_enabled(false);
    EXPECT_EQ(list.user_dblclick(0), Input::Ignored);
    EXPECT_EQ(list.path(), base + "/mek");
}

TEST_F(DirListTest, AMissingFolderIsKeptWithTheChainAlone) {
    EXPECT_FALSE(list.set_path(base + "/gone/mek"));
    EXPECT_EQ(list.path(), base + "/gone/mek");
    EXPECT_EQ(list.list(list.list_count() - 1), "mek");
    EXPECT_EQ(list.open_index(), list.list_count() - 1);
    // The chain ends in the base's own name, gone, mek, so two above the open entry is the base, a
    // folder that does exist.
    list.user_dblclick(list.open_index() - 2);
    EXPECT_EQ(list.path(), base);
}

TEST_F(DirListTest, RelativePathsAndTheDriveOpenTheCurrentFolder) {
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that run after this one.
    const std::string before = real.current_folder();
    ASSERT_TRUE(real.set_current_folder(base));
    EXPECT_TRUE(list.set_path("mek/./alpha/.."));
    EXPECT_EQ(list.path(), base + "/mek");
    // The list stands at mek, so arriving at base shows that opening the drive goes to the
    // process's current folder and not to the root. It also shows that set_path left the current
    // folder alone.
    EXPECT_TRUE(list.open_drive("/"));
    EXPECT_EQ(list.path(), base);
    ASSERT_TRUE(real.set_current_folder(before));
}

TEST_F(DirListTest, TheRootHasNoClosingSeparatorToDrop) {
    EXPECT_TRUE(list.set_path("//"));
    EXPECT_EQ(list.path(), "/");
    EXPECT_EQ(list.open_index(), 0);
    // The next check needs at least one sub-folder of the root, and stops here without one.
    ASSERT_GT(list.list_count(), 1);
    EXPECT_EQ(list.list_path(1), "/" + list.list(1));
}

TEST_F(FileListTest, TheDriveListHasTheOneDrive) {
    auto& drives = form.add<DriveList>(nullptr, "Drive1", fs);
    int changes = 0;
    drives.on_change = [&] { ++changes; };
    EXPECT_EQ(drives.entries(), (Names{"/"}));
    EXPECT_EQ(drives.drive(), "");

    struct Row {
        const char* name;
        std::function<void()> act;
        int changes;
    };
    // The counts run on from row to row. The program setting the same drive again raises no
    // change, while the user choosing that same drive does; index 1 lies outside the single entry
    // and changes nothing. A whole path given as the drive comes down to "/".
    const Row rows[] = {
        {"first set", [&] { drives.set_drive(dir()); }, 1},
        {"same drive again", [&] { drives.set_drive("/"); }, 1},
        {"user's choice", [&] { drives.user_select(0); }, 2},
        {"choice outside the list", [&] { drives.user_select(1); }, 2},
    };
    for (const auto& r : rows) {
        r.act();
        EXPECT_EQ(drives.drive(), "/") << r.name;
        EXPECT_EQ(drives.list_index(), 0) << r.name;
        EXPECT_EQ(changes, r.changes) << r.name;
    }
}

TEST_F(FileListTest, UnloadingPutsTheListsBackAsDesigned) {
    put("a.mek");
    toolkit::Form dialog{desktop, "formdirect"};  // sealed at its first show, below
    auto& files = dialog.add<FileList>(nullptr, "File1", fs);
    auto& dirs = dialog.add<DirList>(nullptr, "Dir1", fs);
    auto& drives = dialog.add<DriveList>(nullptr, "Drive1", fs);
    // The lists are added before the first show and changed only after it, so unload has to undo
    // each of the settings below.
    dialog.show();
    files.set_pattern("*.mek");
    files.set_path(dir());
    dirs.set_path(dir());
    drives.set_drive(dir());
    dialog.unload();
    EXPECT_EQ(files.path(), "");
    EXPECT_EQ(files.pattern(), "*.*");
    EXPECT_EQ(files.list_count(), 0);
    EXPECT_EQ(dirs.path(), "");
    EXPECT_EQ(dirs.list_count(), 0);
    EXPECT_EQ(drives.drive(), "");
    // The drive entry does not come from a setting, so it outlasts the unload while the chosen
    // drive does not.
    EXPECT_EQ(drives.entries(), (Names{"/"}));
}

}  // namespace
}  // namespace qvn::files
