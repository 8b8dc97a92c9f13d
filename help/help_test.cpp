/*
 * Checks that helpfile_in goes by the folder's last character that is not a blank: "/games/ "
 * already has its separator and gets no other, "/games " gets one behind its blank, and the blanks
 * themselves stay in the path.
 */
#include "help/help.h"

#include <gtest/gtest.h>

#include <string>

namespace qvn::help {
namespace {

TEST(HelpFileIn, OneSeparatorStandsBeforeTheName) {
    const struct {
        const char* name;
        const char* folder;
        const char* helpfile;
    } cases[] = {
        {"the root", "/", "/QVN.HLP"},
        {"a folder", "/games/tool", "/games/tool/QVN.HLP"},
        {"a folder with its separator", "/games/tool/", "/games/tool/QVN.HLP"},
        {"a closing separator before blanks, kept as they are", "/games/ ", "/games/ QVN.HLP"},
        {"blanks behind a folder, kept as they are", "/games ", "/games /QVN.HLP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(helpfile_in(c.folder), c.helpfile) << c.name;
    }
}

}  // namespace
}  // namespace qvn::help
