/*
 * Runs the whole program on a temporary mek folder and checks what a cheat scan does to it. A test
 * writes mech files, starts the scan with the button common of the main window and moves the
 * virtual clock on, which makes the passes fall on exact milliseconds. What happened is then read
 * from the beeps, the selected list entry, the colours of the sheet and the calls counted by the
 * faulty file system that wraps the real one.
 */
#include "cheatscan/cheat_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "files/posix_file_system.h"
#include "program/program.h"
#include "record/sheet_controls.h"
#include "test_support/faulty_file_system.h"
#include "test_support/mek_fixture.h"
#include "test_support/test_folder.h"
#include "toolkit/clock.h"
#include "toolkit/services.h"

namespace qvn::cheatscan {
namespace {

constexpr const char* kCleanNova = "file nva00plr.mek\nname \"Clean Nova\"\n";
// The seven entries in the head make this mech break a rule; the tests expect 26 beeps for it.
constexpr const char* kHeadSeven =
    "file nva01plr.mek\ncrits head 5800 5800 5800 5800 5800 5800 5800\nname \"Head Seven\"\n";

// The program on a temporary mek folder, its main window up and its start-up work done.
class CheatScanTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        make_folder("mek");
        // Built here and not with the fixture, because dir() needs the folder made by the base
        // SetUp. It gets faulty, not fs, so that tests can count and fail its file calls.
        program_.emplace(desktop, faulty, dir());
        // Set before the main window shows, as its start-up work is to find this folder.
        program().settings.mekfolder = at("mek");
        desktop.run_handler([this] { program().main.formmain.form.show(); });
        advance(10);
    }

    void meks(const char* description) {
        // A failed ASSERT leaves only this helper; the test itself runs on.
        ASSERT_TRUE(test_support::write_meks(description, at("mek")));
    }
    void advance(toolkit::Millis ms) { toolkit::advance(desktop, clock, ms); }
    void activate() {
        EXPECT_EQ(program().main.formmain.common.user_click(), toolkit::Input::Taken);
    }

    program::Program& program() { return *program_; }

    // The order of these members matters: each is built on those above it, and the program, being
    // last, is destroyed before the desktop and file systems it uses.
    toolkit::VirtualClock clock;
    toolkit::ScriptedServices services{clock};
    toolkit::Desktop desktop{clock, services};
    files::PosixFileSystem fs;
    test_support::FaultyFileSystem faulty{fs};
    std::optional<program::Program> program_;
};

TEST_F(CheatScanTest, AFileWrittenAfterActivationIsFoundByTheFirstTimedPass) {
    const struct {
        const char* name;
        app::Setting scaninterval;
        // 15000 ms for each unit of the interval: 4 gives 60000 and 60 gives 900000.
        toolkit::Millis first_timed_pass;
    } cases[] = {
        {"interval without a value, taken as 1", std::nullopt, 15000},
        {"interval 1", 1, 15000},
        {"interval 4", 4, 60000},
        {"interval 60", 60, 900000},
    };
    for (const auto& c : cases) {
        program().settings.scaninterval = c.scaninterval;
        const toolkit::Millis start = clock.now();
        activate();
        advance(1);
        // Written after the pass that activation starts, so only a timed pass can find it.
        meks(kHeadSeven);
        // With the millisecond already gone this stops one short of the pass: 1 + 14998 = 14999
        // for interval 1. No beep may have come yet, and the next millisecond has to bring it.
        advance(c.first_timed_pass - 2);
        EXPECT_TRUE(services.take_beeps().empty()) << c.name;
        advance(1);
        const auto beeps = services.take_beeps();
        ASSERT_EQ(beeps.size(), 26u) << c.name;
        EXPECT_EQ(beeps.front(), start + c.first_timed_pass) << c.name;
        EXPECT_TRUE(program().main.formmain.form.visible()) << c.name;
        // Otherwise the next case would find the cheat in its opening pass.
        std::filesystem::remove(at("mek/nva01plr.mek"));
    }
}

TEST_F(CheatScanTest, ARuleBreakerOverALimitSoundsBothAlertsAndEndsTheWalkThere) {
    meks(
        "file nva00plr.mek\ncrits head 5800 5800 5800 5800 5800 5800 5800\n"
        "crits ltorso \"Lrm-10 #1\" \"Lrm-10 #1\"\nfile nva01plr.mek\n");
    app::Settings& s = program().settings;
    // Two Lrm-10 launchers go over a limit of 10. With step and pause at 0, both alerts sound
    // within the single millisecond advanced below.
    s.alertlrm = 1;
    s.maxlrm = 10;
    s.alertstep = 0;
    s.missilepause = 0;
    activate();
    advance(1);
    // 26 beeps are the general alert, as in the tests where only the head rule is broken; the
    // other 99 belong to the missile limit.
    EXPECT_EQ(services.take_beeps().size(), 26u + 99u);
    // Still on the first Nova, although nva01plr.mek comes after it.
    EXPECT_EQ(program().main.formmain.List1.list_index(), 0);
    EXPECT_EQ(program().main.formmain.sheet.lrmlabel.backcolor(), record::kBrokenRuleColor);
    EXPECT_EQ(program().main.formmain.sheet.Headlist.backcolor(), record::kBrokenRuleColor);
    EXPECT_FALSE(program().cheatscan.scanner.form.visible());
}

TEST_F(CheatScanTest, TheGeneralAlertStopsAtTheMechThatBrokeTheRuleWhereverTheListingStood) {
    // A quiet pass leaves the last Nova loaded, so the next listing of the Nova list selects
    // that entry again before the walk begins at entry 0.
    meks("file nva00plr.mek\nname \"Clean Nova\"\nfile nva01plr.mek\nname \"Later Nova\"\n");
    program().settings.scaninterval = 1;
    activate();
    advance(1);
    ASSERT_TRUE(services.take_beeps().empty());
    ASSERT_EQ(program().main.formmain.List1.list_index(), 1);
    // The last game rewrites the second Nova as a cheat.
    ASSERT_TRUE(test_support::write_meks(kHeadSeven, at("mek"), test_support::Existing::Replace));
    advance(15000);
    EXPECT_EQ(services.take_beeps().size(), 26u);
    EXPECT_EQ(program().main.formmain.List1.list_index(), 1);
    EXPECT_EQ(program().main.formmain.sheet.Headlist.backcolor(), record::kBrokenRuleColor);
}

TEST_F(CheatScanTest, APassReadsTheFolderOnceAndOpensEachMechOnce) {
    meks(
        "file drw00plr.mek\nfile drw01plr.mek\nfile nva00plr.mek\nfile nva01plr.mek\n"
        "file tbr00plr.mek\nfile tbr01plr.mek\nfile nva00usr.mek\n");
    program().settings.scaninterval = 1;
    activate();
    advance(1);
    using Op = test_support::FaultyFileSystem::Op;
    // Counted from here because the pass at activation has made calls of its own.
    const int reads = faulty.calls(Op::List);
    const int opens = faulty.calls(Op::Open);
    advance(15000);
    EXPECT_EQ(faulty.calls(Op::List) - reads, 1);
    // Six player files are opened; nva00usr.mek is left out.
    EXPECT_EQ(faulty.calls(Op::Open) - opens, 6);
    // Every mech was walked: the pass ended on the last Timber Wolf.
    EXPECT_EQ(program().main.curchassis, 12);
    EXPECT_EQ(program().main.formmain.List1.list_index(), 1);
    EXPECT_TRUE(program().cheatscan.scanner.form.visible());
}

TEST_F(CheatScanTest, AFileThatCannotBeDeletedLeavesTheOthersToGo) {
    meks("file drw00plr.mek\nfile nva00plr.mek\nfile tbr00plr.mek\nfile nva00usr.mek\n");
    faulty.fail_on(test_support::FaultyFileSystem::Op::Remove, "nva00plr.mek");
    // With this box set, activation deletes the player files at once, before the clock moves, and
    // leaves nva00usr.mek alone.
    program().main.formmain.checkreset.set_value(1);
    activate();
    EXPECT_FALSE(std::filesystem::exists(at("mek/drw00plr.mek")));
    EXPECT_TRUE(std::filesystem::exists(at("mek/nva00plr.mek")));
    EXPECT_FALSE(std::filesystem::exists(at("mek/tbr00plr.mek")));
    EXPECT_TRUE(std::filesystem::exists(at("mek/nva00usr.mek")));
    EXPECT_TRUE(services.take_messages().empty());
    // The scan goes on over what is left.
    advance(1);
    // nva00plr.mek is the one player file left, so the walk ends on its chassis.
    EXPECT_EQ(program().main.curchassis, 8);
}

TEST_F(CheatScanTest, AWaitingMoveEndsAtActivationAsItsCancelEndsIt) {
    meks(kCleanNova);
    // The state of a waiting move is set by hand; no move has been started through the program.
    program().commands.movepending = 1;
    program().main.reselect = 1;
    activate();
    advance(1);
    EXPECT_EQ(program().commands.movepending, 0);
    EXPECT_EQ(program().main.reselect, 0);
    // The walk loaded the mech instead of completing a move.
    EXPECT_EQ(program().main.formmain.sheet.tonlabel.caption(), "0");
    EXPECT_EQ(program().main.selindex, 0);
}

TEST_F(CheatScanTest, AfterAnAlertTheScannerShowsAgainWhereTheUserLeftIt) {
    meks(kHeadSeven);
    Scanner& scanner = program().cheatscan.scanner;
    activate();
    // Moved before the clock runs, while the scanner is still up; the pass then raises the alert
    // and hides it.
    scanner.form.user_moved(100, 200);
    advance(1);
    // Hidden but still loaded, which is how the place chosen by the user lasts until the next
    // activation.
    ASSERT_TRUE(scanner.form.loaded());
    ASSERT_FALSE(scanner.form.visible());
    activate();
    EXPECT_TRUE(scanner.form.visible());
    EXPECT_EQ(scanner.form.left(), 100);
    EXPECT_EQ(scanner.form.top(), 200);
}

}  // namespace
}  // namespace qvn::cheatscan
