// Tests of the main window's copy, delete and rename when the file services fail: the user
// is told, and no file is lost or changed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "files/path.h"
#include "files/posix_file_system.h"
#include "program/program.h"
#include "test_support/faulty_file_system.h"
#include "test_support/mek_fixture.h"
#include "test_support/test_folder.h"
#include "toolkit/clock.h"
#include "toolkit/services.h"

namespace qvn::app {
namespace {

using Op = test_support::FaultyFileSystem::Op;
using Names = std::vector<std::string>;

class MechFilesTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        ASSERT_TRUE(test_support::write_meks(R"(
            file nva00usr.mek
            name "Nova A"
            file nva01usr.mek
            name "Nova B"
            file nva02usr.mek
            name "Nova C"
            file tbr03plr.mek
            name "Enemy Wolf"
        )",
                                             at("mek")));
        // Each notes file holds its own name as its text, so a later look at the content shows
        // that it is still the same file.
        for (const char* notes : {"nva00usr.fil", "nva01usr.fil", "nva02usr.fil"})
            put(std::string("mek/") + notes, notes);
        // The program gets the faulty file system, while the tests prepare and inspect the folder
        // directly, so a failure set on fs hits the program's work alone.
        program_.emplace(desktop, fs, dir());
        program().settings.mekfolder = at("mek");
        run([this] { program().main.formmain.form.show(); });
        toolkit::advance(desktop, clock, 10);
    }

    program::Program& program() { return *program_; }
    FormMain& main() { return program().main.formmain; }
    void run(const std::function<void()>& handler) { desktop.run_handler(handler); }
    // The one message shown since the last look, by its title.
    std::string told() {
        // Taking the messages also clears them. None and more than one both give an empty title,
        // so a comparison with a real title also proves that exactly one was shown.
        const auto messages = services.take_messages();
        return messages.size() == 1 ? messages[0].title : "";
    }

    toolkit::VirtualClock clock;
    toolkit::ScriptedServices services{clock};
    toolkit::Desktop desktop{clock, services};
    files::PosixFileSystem real;
    // Wraps real, so it has to be declared after it and before the program that uses it.
    test_support::FaultyFileSystem fs{real};
    std::optional<program::Program> program_;
};

TEST_F(MechFilesTest, ADeleteThatFailsKeepsTheMechAndItsNotes) {
    run([this] { main().chassisbutton("nva")->click(); });
    EXPECT_EQ(main().List1.user_select(1), toolkit::Input::Taken);
    fs.fail_on(Op::Remove, "nva01usr.mek");
    const Names before = names("mek");
    // The answer has to be waiting before the click, because the question is asked inside the
    // handler.
    services.queue_answer(toolkit::kAnswerYes);
    run([this] { main().commdelete.click(); });

    EXPECT_EQ(services.take_messages().size(), 2u) << "the question, then what went wrong";
    EXPECT_EQ(names("mek"), before);
    EXPECT_EQ(content("mek/nva01usr.fil"), "nva01usr.fil");
    EXPECT_EQ(main().List1.list_count(), 3);
    // The list still has its three entries, but the selection is back on the first one, not on the
    // entry 1 that was picked.
    EXPECT_EQ(main().List1.list_index(), 0);
    EXPECT_EQ(main().countlabel.caption(), "3");
}

TEST_F(MechFilesTest, ACopyWhoseFileHasGoneChangesNothing) {
    run([this] { main().commview.click(); });
    run([this] { main().chassisbutton("tbr")->click(); });
    ASSERT_TRUE(main().commcopy.enabled());
    // Set only after the mech is selected, so the listing and loading before it run undisturbed
    // and just the copy's own step fails.
    fs.fail_on(Op::Rename, "tbr03plr.mek");
    const Names before = names("mek");
    run([this] { main().commcopy.click(); });

    EXPECT_EQ(told(), "Mech copy");
    EXPECT_EQ(names("mek"), before);
    EXPECT_TRUE(main().commcopy.enabled()) << "the mech is still selected";
    // The path still names the same file, so the selection and the file behind it agree after the
    // failure.
    EXPECT_EQ(program().main.mechpath, files::path_join(at("mek"), "tbr03plr.mek"));
}

TEST_F(MechFilesTest, ANameThatCantBeWrittenLeavesTheFileAndListsAgain) {
    run([this] { main().chassisbutton("nva")->click(); });
    const auto before = content("mek/nva00usr.mek");
    // Picking the chassis has already loaded the mech, so the failure has to come after that click
    // to strike the rename and not the load.
    fs.fail_on(Op::Open, "nva00usr.mek");
    run([this] { main().commname.click(); });
    EXPECT_EQ(program().rename.formname.newnametext.user_type("New"), toolkit::Input::Taken);
    run([this] { program().rename.formname.Command1.click(); });

    EXPECT_EQ(told(), "Mech name");
    EXPECT_EQ(content("mek/nva00usr.mek"), before);
    // After the failed open the record's file size is -1, not the size of the mech loaded before.
    EXPECT_EQ(program().record.filesize, -1);
    EXPECT_FALSE(program().rename.formname.form.loaded());
    EXPECT_TRUE(main().form.enabled());
    // The running timer is the sign that the list is to be made again; the dialog has gone and the
    // main window takes input by then.
    EXPECT_TRUE(main().Timer2.timer_enabled());
}

TEST_F(MechFilesTest, ACopyThatCantBeMadeSaysWhyAndChangesNothing) {
    struct Case {
        const char* name;
        // Runs between the selection and the copy, so the program acts on a listing that no longer
        // matches the folder.
        std::function<void()> outside;  // what happened since the listing
        std::string cause;
    };
    const Case cases[] = {
        {"the listed file became a folder",
         [this] {
             // The file has to go first, since a folder cannot be made under a name that is in
             // use.
             std::filesystem::remove(at("mek/tbr03plr.mek"));
             std::filesystem::create_directory(at("mek/tbr03plr.mek"));
         },
         "tbr03plr.mek is not a mech file"},
        {"the copy's name is taken", [this] { put("mek/tbr99usr.mek", "held"); },
         "the name tbr99usr.mek is taken"},
        {"the folder refuses the rename", [this] { fs.fail_on(Op::Rename, "tbr03plr.mek"); },
         "access to tbr03plr.mek or to the mek folder is refused"},
    };
    bool first = true;
    for (const Case& c : cases) {
        // Each case on a folder of its own, as the fixture makes it.
        if (!first) {
            // The test framework has already called SetUp for the first case and will call
            // TearDown after the last, so only the cases in between do it by hand. SetUp also
            // replaces the program, but the clock, services, desktop and fs live on through all
            // cases.
            TearDown();
            SetUp();
        }
        first = false;
        run([this] { main().commview.click(); });
        // Index 12 has to be the button of the tbr chassis, since every case works on
        // tbr03plr.mek.
        run([this] { main().chassisbuttons[12]->click(); });
        ASSERT_TRUE(main().commcopy.enabled()) << c.name;
        c.outside();
        // Taken after the outside change, which may itself add a name such as tbr99usr.mek; only
        // what the copy does is compared.
        const Names before = names("mek");
        run([this] { main().commcopy.click(); });
        const auto messages = services.take_messages();
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(messages[0].text.find(c.cause), std::string::npos)
            << c.name << ": " << messages[0].text;
        EXPECT_EQ(names("mek"), before) << c.name;
        // The fs object outlives the case, so a failure left set would carry over into the next
        // one.
        fs.clear_failures();
    }
}

TEST_F(MechFilesTest, SettingsThatCantBeWrittenAtExitAreToldOnceAndTheOldFileStays) {
    // A known old file of 12000 zero bytes, so that even a partly written replacement would show
    // in the comparison at the end.
    put("QVN.fil", std::string(12000, '\0'));
    // The new settings go to this name first, so a failure to open it comes before the old file is
    // touched.
    fs.fail_on(Op::Open, "QVN.fil.new");
    EXPECT_EQ(main().exit.user_click(), toolkit::Input::Taken);
    const auto messages = services.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("QVN.fil"), std::string::npos) << messages[0].text;
    EXPECT_EQ(content("QVN.fil"), std::string(12000, '\0'));
}

TEST_F(MechFilesTest, AMekFolderThatCantBeReadIsToldOnceAtEachFolderWork) {
    // The fixture's program has already read the folder without trouble. A fresh one is needed to
    // meet the failure on its first listing, and it needs its mekfolder set again.
    program_.reset();
    program_.emplace(desktop, fs, dir());
    program().settings.mekfolder = at("mek");
    fs.fail_on(Op::List, at("mek"));
    run([this] { main().form.show(); });
    toolkit::advance(desktop, clock, 10);
    EXPECT_EQ(told(), "Quorvane");
    run([this] { main().commview.click(); });
    run([this] { main().commview.click(); });
    // The look at the title above emptied the messages, so a second report from either click would
    // show here.
    EXPECT_TRUE(services.take_messages().empty()) << "told once";
    EXPECT_EQ(main().countlabel.caption(), "0");
}

}  // namespace
}  // namespace qvn::app
