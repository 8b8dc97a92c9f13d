
/*
 * Runs the whole program on a real temporary folder with a virtual clock, and checks its start-up
 * and how it loads mechs when files change behind its listing. The fixture writes two mechs and
 * makes the program but shows nothing, so a test either goes through Main or shows the main window
 * directly. The loading tests first let the program list the folder, then change a file outside it
 * and pick an entry, and read the result from the sheet's labels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "files/posix_file_system.h"
#include "program/program.h"
#include "test_support/mek_fixture.h"
#include "test_support/test_folder.h"
#include "toolkit/clock.h"
#include "toolkit/services.h"
#include "tools/mkmek/mkmek.h"

namespace qvn::app {
namespace {

class ProgramTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The weights differ, 50 and 60, so the sheet's label tells which of the two mechs is
        // loaded.
        ASSERT_TRUE(test_support::write_meks(R"(
            file nva00usr.mek
            tons 50
            name "Nova Prime"
            file nva01usr.mek
            tons 60
            name "Nova Heavy"
        )",
                                             at("mek")));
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
    // After 2000 ms the splash is still holding the main window back, so what follows is due to
    // the unload and not to the time passed.
    ASSERT_FALSE(program().main.formmain.form.loaded());
    desktop.run_handler([this] { program().startup.splash.form.unload(); });
    EXPECT_TRUE(program().main.formmain.form.visible());
    // Runs well past the early unload, to show that nothing left over from the splash brings it
    // back or takes the main window away.
    toolkit::advance(desktop, clock, 10000);
    EXPECT_TRUE(program().main.formmain.form.visible());
    EXPECT_FALSE(program().startup.splash.form.loaded());
}

TEST_F(ProgramTest, AnEntryTheFolderListingNoLongerHasLoadsNoOtherMech) {
    show_main_window();
    FormMain& f = program().main.formmain;
    desktop.run_handler([&f] { f.chassisbutton("nva")->click(); });
    ASSERT_EQ(f.List1.list_count(), 2);
    // The click on the chassis also loads its first entry; the label has to be filled here for its
    // clearing below to mean anything.
    ASSERT_EQ(f.sheet.tonlabel.caption(), "50");

    // The second file goes and the listing is read again before its entry is picked.
    std::filesystem::remove(at("mek/nva01usr.mek"));
    // Only File1 is read again. List1 still shows two entries, so its entry 1 now points past the
    // end of the one file left.
    f.File1.refresh();
    // Turned off by hand so that a load of some other mech, which would turn it on again, can be
    // seen.
    f.commdelete.set_enabled(false);
    // The list itself accepts the pick; it is the load behind it that finds no file and leaves the
    // sheet empty.
    EXPECT_EQ(f.List1.user_select(1), toolkit::Input::Taken);

    EXPECT_EQ(f.sheet.tonlabel.caption(), "");
    EXPECT_EQ(f.sheet.List2.list_count(), 0);
    EXPECT_FALSE(f.commdelete.enabled());
    EXPECT_EQ(program().main.cheatflag(), 0);
}

TEST_F(ProgramTest, AMechWrittenAfterItsListingLoadsAsItIsNow) {
    // Files the game wrote long ago, so that any new write shows in their time.
    const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // Differs from the fixture's second mech in the weight alone, 70 for 60, so the file keeps its
    // size and the size cannot give the change away.
    constexpr const char* kHeavier = "file nva01usr.mek\ntons 70\nname \"Nova Heavy\"\n";
    const auto rewrite = [this, long_ago](test_support::Existing how) {
        if (how == test_support::Existing::Keep) {
            // In place: the same file, the same size.
            const std::vector<std::uint8_t> bytes = mkmek::mek_bytes(kHeavier);
            // Opening with in as well as out keeps the stream from emptying the file first, so the
            // bytes are written over the old ones in the same file.
            std::ofstream(at("mek/nva01usr.mek"), std::ios::binary | std::ios::in)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        } else {
            // Another file put in its place, given the old one's time.
            ASSERT_TRUE(test_support::write_meks(kHeavier, at("mek"), how));
            // With size and time both equal to the old file's, only the fact that it is another
            // file is left to tell them apart.
            std::filesystem::last_write_time(at("mek/nva01usr.mek"), long_ago);
        }
    };
    const struct {
        const char* name;
        test_support::Existing how;
    } rows[] = {
        {"rewritten in place", test_support::Existing::Keep},
        {"replaced by a file of the same size and time", test_support::Existing::Replace},
    };
    show_main_window();
    FormMain& f = program().main.formmain;
    for (const auto& r : rows) {
        // Repeated for each row, because the restored file at the end of the last row has a new
        // time.
        for (const char* name : {"mek/nva00usr.mek", "mek/nva01usr.mek"})
            std::filesystem::last_write_time(at(name), long_ago);
        // The list by mech names reads every file.
        desktop.run_handler([&f] { f.chassisbutton("nva")->click(); });
        ASSERT_EQ(f.List1.list(1), "Nova Heavy") << r.name;
        // Puts the first mech on the sheet, so that picking entry 1 later is a real change of
        // selection and has to load.
        f.List1.user_select(0);
        ASSERT_EQ(f.sheet.tonlabel.caption(), "50") << r.name;
        const std::uintmax_t size = std::filesystem::file_size(at("mek/nva01usr.mek"));
        rewrite(r.how);
        // Guards the row itself: with another size the change would be found too easily and the
        // row would prove nothing.
        ASSERT_EQ(std::filesystem::file_size(at("mek/nva01usr.mek")), size) << r.name;
        EXPECT_EQ(f.List1.user_select(1), toolkit::Input::Taken) << r.name;
        // The listing read this file when it still said 60, so 70 can only come from reading it
        // again at the pick.
        EXPECT_EQ(f.sheet.tonlabel.caption(), "70") << r.name;
        // Back as it was for the next row.
        ASSERT_TRUE(test_support::write_meks("file nva01usr.mek\ntons 60\nname \"Nova Heavy\"\n",
                                             at("mek"), test_support::Existing::Replace));
    }
}

}  // namespace
}  // namespace qvn::app
