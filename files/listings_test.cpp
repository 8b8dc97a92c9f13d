// Tests of the mech file names and the three hidden folder listings.
#include "files/listings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/naming.h"
#include "files/posix_file_system.h"
#include "test_support/test_folder.h"
#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::files {
namespace {

using Names = std::vector<std::string>;

// Both functions cut by length alone and never look for a dot. "nva" is shorter than eight
// characters and comes back whole, and notes_name appends ".fil" to whatever stem it gets. An
// empty name therefore gives ".fil", which is why the notes calls turn away an empty mech name
// before they build a path.
TEST(NamingTest, StemIsTheFirstEightCharacters) {
    struct Row {
        const char* name;
        const char* filename;
        const char* stem;
        const char* notes;
    };
    const Row rows[] = {
        {"own mech", "nva03usr.mek", "nva03usr", "nva03usr.fil"},
        {"last-game mech", "whm12plr.mek", "whm12plr", "whm12plr.fil"},
        {"name shorter than a stem", "nva", "nva", "nva.fil"},
        {"no name", "", "", ".fil"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(mekstem(r.filename), r.stem) << r.name;
        EXPECT_EQ(notes_name(r.filename), r.notes) << r.name;
    }
}

class ListingsTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form.show();
    }

    // The order of these members matters: form is built on td.desktop, and the initializer of l
    // uses both form and fs, so each has to be declared after what it needs.
    toolkit::TestDesktop td;
    toolkit::Form form{td.desktop, "formmain"};
    PosixFileSystem fs;
    Listings l{form.add<FileList>(nullptr, "filemy", fs),
               form.add<FileList>(nullptr, "fileenemy", fs),
               form.add<FileList>(nullptr, "File1", fs)};
};

TEST_F(ListingsTest, DirsetListsEachSetInNameOrder) {
    for (const char* f :
         {"nva00usr.mek", "nva01usr.mek", "drw00usr.mek", "nva00plr.mek", "nva00usr.fil"})
        put(f);
    l.File1.set_pattern("nva??usr.mek");
    dirset(l, dir());

    struct Row {
        const char* name;
        const FileList& list;
        Names entries;
    };
    const Row rows[] = {
        {"filemy", l.filemy, {"drw00usr.mek", "nva00usr.mek", "nva01usr.mek"}},
        {"fileenemy", l.fileenemy, {"nva00plr.mek"}},
        {"File1 keeps its pattern", l.File1, {"nva00usr.mek", "nva01usr.mek"}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.list.entries(), r.entries) << r.name;
        EXPECT_EQ(r.list.path(), dir()) << r.name;
    }
    EXPECT_EQ(l.File1.pattern(), "nva??usr.mek");
}

TEST_F(ListingsTest, NamesOutsideTheSchemeAreInNoListing) {
    // The patterns fix the length before the tag at five characters: "nva100" has six and "nva3"
    // four, so neither fits. The other names fail on their extension.
    for (const char* f : {"nva100usr.mek", "nva3usr.mek", "nva03usr.xxx", "nva03usr.yyy",
                          "nva03usr.fil", "nva100plr.mek", "nva03plr.fil"})
        put(f);
    // The name fits the pattern of filemy and of File1, but it belongs to a folder, and the
    // listings take files only.
    make_folder("nva04usr.mek");
    l.File1.set_pattern("nva??usr.mek");
    dirset(l, dir());
    EXPECT_EQ(l.filemy.list_count(), 0);
    EXPECT_EQ(l.fileenemy.list_count(), 0);
    EXPECT_EQ(l.File1.list_count(), 0);
}

TEST_F(ListingsTest, ListingsReportTheFolderAsLastRead) {
    put("nva00usr.mek");
    put("nva00plr.mek");
    // The wide pattern puts files of both sets in File1, so one list shows the effect of the
    // rename and of the removal.
    l.File1.set_pattern("nva*");
    dirset(l, dir());
    std::filesystem::rename(at("nva00usr.mek"), at("nva01usr.mek"));
    std::filesystem::remove(at("nva00plr.mek"));

    EXPECT_EQ(l.filemy.entries(), (Names{"nva00usr.mek"})) << "stale until read";
    EXPECT_EQ(l.fileenemy.entries(), (Names{"nva00plr.mek"})) << "stale until read";
    EXPECT_EQ(l.File1.entries(), (Names{"nva00plr.mek", "nva00usr.mek"})) << "stale until read";

    refresh_all(l);
    EXPECT_EQ(l.filemy.entries(), (Names{"nva01usr.mek"}));
    EXPECT_EQ(l.fileenemy.entries(), Names{});
    EXPECT_EQ(l.File1.entries(), (Names{"nva01usr.mek"}));
}

TEST_F(ListingsTest, MissingFolderGivesEmptyListingsUntilAFolderIsChosen) {
    put("nva00usr.mek");
    put("nva00plr.mek");
    l.File1.set_pattern("nva??usr.mek");
    dirset(l, dir());
    // Without this check the zero counts below could also come from listings that were never
    // filled.
    ASSERT_EQ(l.filemy.list_count(), 1);

    dirset(l, at("gone"));
    EXPECT_EQ(l.filemy.list_count(), 0);
    EXPECT_EQ(l.fileenemy.list_count(), 0);
    EXPECT_EQ(l.File1.list_count(), 0);

    // File1's pattern is not set again: it has to outlast the reading of the missing folder.
    dirset(l, dir());
    EXPECT_EQ(l.filemy.entries(), (Names{"nva00usr.mek"}));
    EXPECT_EQ(l.fileenemy.entries(), (Names{"nva00plr.mek"}));
    EXPECT_EQ(l.File1.entries(), (Names{"nva00usr.mek"}));
}

}  // namespace
}  // namespace qvn::files
