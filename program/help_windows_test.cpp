/*
 * Runs a whole program on a virtual clock and scripted services and checks its help windows as a
 * user meets them. The fixture shows the main window and lets its first work finish; the tests
 * then click its menu entries or call the help object directly. They compare window positions and
 * check which forms are loaded and whether the main window takes input in the meantime.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/posix_file_system.h"
#include "program/program.h"
#include "test_support/test_folder.h"
#include "toolkit/clock.h"
#include "toolkit/services.h"

namespace qvn::help {
namespace {

class HelpTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The folder has to exist and be set as mekfolder before the form is shown, because
        // showing it starts the work on that folder. The 10 ms step lets that work finish before a
        // test begins.
        make_folder("mek");
        program_.emplace(desktop, fs, dir());
        program().settings.mekfolder = at("mek");
        desktop.run_handler([this] { program().main.formmain.form.show(); });
        toolkit::advance(desktop, clock, 10);
    }

    program::Program& program() { return *program_; }
    Help& help() { return program().help; }

    toolkit::VirtualClock clock;
    toolkit::ScriptedServices services{clock};
    toolkit::Desktop desktop{clock, services};
    files::PosixFileSystem fs;
    // Last, so that it is destroyed before the desktop and file system it was given by reference.
    // It is optional because it is made in SetUp, after the base class has set up the folder.
    std::optional<program::Program> program_;
};

TEST_F(HelpTest, TheInformationWindowsOpenWhereTheMainWindowWasCentred) {
    app::FormMain& f = program().main.formmain;
    const struct {
        const char* name;
        toolkit::Menu& entry;
        toolkit::Form& window;
        toolkit::CommandButton& done;
    } cases[] = {
        {"About", f.about, help().aboutqvn.form, help().aboutqvn.Command1},
        {"maker", f.aboutbrel, help().infobrel.form, help().infobrel.Command1},
    };
    for (const auto& c : cases) {
        // The main window stands at left 300 for the first opening and at 750 for the second, so a
        // window that merely kept its earlier place would fail.
        for (int opening = 0; opening < 2; ++opening) {
            f.form.user_moved(300 + opening * 450, 600);
            ASSERT_EQ(c.entry.user_click(), toolkit::Input::Taken) << c.name;
            EXPECT_EQ(c.window.left(), program().main.dialogleft()) << c.name;
            EXPECT_EQ(c.window.top(), program().main.dialogtop()) << c.name;
            EXPECT_TRUE(c.window.visible()) << c.name;
            EXPECT_FALSE(f.form.enabled()) << c.name;
            // The main window takes nothing meanwhile, its menus included.
            EXPECT_EQ(f.contents.user_click(), toolkit::Input::Ignored) << c.name;
            // No help call is recorded either, so the ignored click did not reach the handler
            // behind the entry.
            EXPECT_TRUE(help().take_calls().empty()) << c.name;
            ASSERT_EQ(c.done.user_click(), toolkit::Input::Taken) << c.name;
            EXPECT_FALSE(c.window.loaded()) << c.name;
            EXPECT_TRUE(f.form.enabled()) << c.name;
        }
    }
}

TEST_F(HelpTest, OnlyTheAboutWindowClosesFromItsFrame) {
    app::FormMain& f = program().main.formmain;
    ASSERT_EQ(f.aboutbrel.user_click(), toolkit::Input::Taken);
    EXPECT_EQ(help().infobrel.form.user_close(), toolkit::Input::Ignored);
    EXPECT_TRUE(help().infobrel.form.loaded());
    // This window has to go by its button first: while it is open the main form is disabled and
    // would ignore the next menu click.
    ASSERT_EQ(help().infobrel.Command1.user_click(), toolkit::Input::Taken);

    ASSERT_EQ(f.about.user_click(), toolkit::Input::Taken);
    EXPECT_EQ(help().aboutqvn.form.user_close(), toolkit::Input::Taken);
    EXPECT_FALSE(help().aboutqvn.form.loaded());
    EXPECT_TRUE(f.form.enabled());
}

TEST_F(HelpTest, ThePlacementSetsTheViewerInTwipsAndKeepsItsControlsInside) {
    // One unit is 2 pixels of 15 twips, so 25 becomes 25 * 30 = 750 and 250 becomes 7500. In the
    // last row 10 gives 300 and -40 gives -1200, and both are raised to 3000, while the negative
    // left of -150 is kept.
    const struct {
        const char* name;
        std::int16_t x, y, dx, dy;
        toolkit::Rect place;
    } cases[] = {
        {"the menu's placement", 25, 25, 250, 250, {750, 750, 7500, 7500}},
        {"a large one", 10, 20, 600, 500, {300, 600, 18000, 15000}},
        {"too small for the controls", -5, 0, 10, -40, {-150, 0, 3000, 3000}},
    };
    // The placement counts 1024 units across and down the screen: here one is 2 pixels.
    services.set_screen({2048, 2048});
    HelpViewer& viewer = help().winhelp.viewer;
    for (const auto& c : cases) {
        // The viewer is not closed between rows, so each later placement has to move and resize
        // one that is already open.
        help().helpsetpos(c.x, c.y, c.dx, c.dy);
        help().helpcontents();
        EXPECT_EQ(viewer.form.place(), c.place) << c.name;
        // The stored value stays as asked even where the window is made larger: 10 in the last
        // row, with a window 3000 wide.
        EXPECT_EQ(help().helpwindow.dx, c.dx) << c.name;
        for (const auto& control : viewer.form.controls()) {
            const toolkit::Rect& r = control->place();
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 &&
                        r.left + r.width <= c.place.width && r.top + r.height <= c.place.height)
                << c.name << ": " << control->name();
        }
    }
    // Unlike the two information windows, the viewer leaves the main window usable while it is
    // open.
    EXPECT_TRUE(program().main.formmain.form.enabled());
    help().helpquit();
    EXPECT_FALSE(viewer.form.loaded());
}

}  // namespace
}  // namespace qvn::help
