
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "files/posix_file_system.h"
#include "files/test_folder.h"
#include "program/program.h"
#include "toolkit/clock.h"
#include "toolkit/services.h"
#include "tools/mkmek/mkmek.h"

namespace qvn::app {
namespace {

class ProgramTest : public files::test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        const auto made = mkmek::parse_description(R"(
            file nva00usr.mek
            tons 50
            name "Nova Prime"
            file nva01usr.mek
            tons 60
            name "Nova Heavy"
        )");
        ASSERT_TRUE(made.ok()) << made.error;
        std::string error;
        ASSERT_TRUE(mkmek::write_files(made.files, at("mek"), mkmek::Existing::Keep, error))
            << error;
        program_.emplace(desktop, fs, dir());
        program().settings.mekfolder = at("mek");
    }

    program::Program& program() { return *program_; }

    // The main window as it stands once its folder work is done.
    void show_main_window() {
        desktop.run_handler([this] { program().main.formmain.form.show(); });
        toolkit::advance(desktop, clock, 10);
    }

    toolkit::VirtualClock clock;
    toolkit::ScriptedServices services{clock};
    toolkit::Desktop desktop{clock, services};
    files::PosixFileSystem fs;
    std::optional<program::Program> program_;
};

TEST_F(ProgramTest, TheMainWindowComesAtOnceWhenTheSplashGoesBeforeItsTime) {
    desktop.run_handler([this] { program().Main(); });
    toolkit::advance(desktop, clock, 2000);
    ASSERT_FALSE(program().main.formmain.form.loaded());
    desktop.run_handler([this] { program().startup.splash.form.unload(); });
    EXPECT_TRUE(program().main.formmain.form.visible());
    toolkit::advance(desktop, clock, 10000);
    EXPECT_TRUE(program().main.formmain.form.visible());
    EXPECT_FALSE(program().startup.splash.form.loaded());
}

TEST_F(ProgramTest, AnEntryTheFolderListingNoLongerHasLoadsNoOtherMech) {
    show_main_window();
    FormMain& f = program().main.formmain;
    desktop.run_handler([&f] { f.chassisbuttons[8]->click(); });
    ASSERT_EQ(f.List1.list_count(), 2);
    ASSERT_EQ(f.sheet.tonlabel.caption(), "50");

    // The second file goes and the listing is read again before its entry is picked.
    std::filesystem::remove(at("mek/nva01usr.mek"));
    f.File1.refresh();
    f.commdelete.set_enabled(false);
    EXPECT_EQ(f.List1.user_select(1), toolkit::Input::Taken);

    EXPECT_EQ(f.sheet.tonlabel.caption(), "");
    EXPECT_EQ(f.sheet.List2.list_count(), 0);
    EXPECT_FALSE(f.commdelete.enabled());
    EXPECT_EQ(program().main.cheatflag(), 0);
}

}  // namespace
}  // namespace qvn::app
