// Tests of the path helpers.
#include "files/path.h"

#include <gtest/gtest.h>

namespace qvn::files {
namespace {

// Checks the path helpers as pure text functions. A table sets one input beside the answers
// expected from path_folder, path_name and path_normal, so a row shows how the three treat the
// same odd spelling; joining and the drive have tests of their own.
struct PathRow {
    const char* name;
    const char* in;
    const char* folder;
    const char* file;
    const char* normal;
};

TEST(Path, FolderNameAndNormalForm) {
    const PathRow rows[] = {
        {"file in folder", "/games/mek/nva03usr.mek", "/games/mek", "nva03usr.mek",
         "/games/mek/nva03usr.mek"},
        {"file in root", "/nva03usr.mek", "/", "nva03usr.mek", "/nva03usr.mek"},
        {"doubled after root", "//nva03usr.mek", "/", "nva03usr.mek", "/nva03usr.mek"},
        {"doubled inside", "/games//mek", "/games", "mek", "/games/mek"},
        {"closing separator", "/games/mek/", "/games/mek", "", "/games/mek"},
        {"root", "/", "/", "", "/"},
        {"bare name", "nva03usr.mek", ".", "nva03usr.mek", "nva03usr.mek"},
        {"dots", "/games/./mek/../x", "/games/./mek/..", "x", "/games/x"},
        {"above root", "/../x", "/..", "x", "/x"},
        {"relative above start", "../x", "..", "x", "../x"},
        {"empty", "", ".", "", "."},
    };
    for (const auto& r : rows) {
        // A failed EXPECT doesn't end the loop, so the row's name is needed to tell which case
        // went wrong.
        EXPECT_EQ(path_folder(r.in), r.folder) << r.name;
        EXPECT_EQ(path_name(r.in), r.file) << r.name;
        EXPECT_EQ(path_normal(r.in), r.normal) << r.name;
    }
}

TEST(Path, JoinAlwaysInsertsOneSeparator) {
    EXPECT_EQ(path_join("/games/mek", "nva03usr.mek"), "/games/mek/nva03usr.mek");
    // At the root the rule doubles the separator; both spellings name one file.
    EXPECT_EQ(path_join("/", "nva03usr.mek"), "//nva03usr.mek");
    // path_normal skips the leading run of separators and puts the root back once.
    EXPECT_EQ(path_normal(path_join("/", "nva03usr.mek")), "/nva03usr.mek");
}

TEST(Path, EveryPathIsOnTheRootDrive) {
    // The argument is ignored, so text that starts with a drive letter gives the root too.
    for (const char* p : {"/games/mek", "c:\\", "", "relative"}) {
        EXPECT_EQ(path_drive(p), "/") << p;
    }
}

}  // namespace
}  // namespace qvn::files
