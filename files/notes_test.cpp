// Tests of the personal notes files over a temporary folder.
#include "files/notes.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/ansi.h"
#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/test_folder.h"
#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::files {
namespace {

using test_support::FaultyFileSystem;
using Op = FaultyFileSystem::Op;

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The calls go through fs, which makes the failures and counts the operations, and on to real,
// whose open_count shows whether a handle was left open. Text1 stands in for the box on the form,
// and selected is handed over as the mech file's name.
class NotesTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form.show();
        // Both mechs start without a notes file, so a test that finds one knows that the call
        // under test made it.
        put("nva00usr.mek");
        put("nva03usr.mek");
        select("nva03usr.mek");
    }

    // The mech whose notes the calls take.
    void select(const std::string& mech) { selected = mech; }

    void load() { loadnotes(fs, dir(), selected, Text1); }
    // Both kinds of success count as true here. A test that has to tell Saved from
    // SavedWithQuestionMarks calls savenotes itself.
    bool save() { return savenotes(fs, dir(), selected, Text1) != NotesSave::Failed; }
    bool clear() { return clearnotes(fs, dir(), selected, Text1); }

    toolkit::TestDesktop td;
    toolkit::Form form{td.desktop, "formmain"};
    PosixFileSystem real;
    FaultyFileSystem fs{real};
    std::string selected;
    toolkit::TextBox& Text1 = form.add<toolkit::TextBox>(nullptr, "Text1");
};

TEST_F(NotesTest, FirstLoadCreatesAnEmptyNotesFileAndShowsAnEmptyBox) {
    // The old text shows that a load replaces the box even when the file has nothing to give;
    // otherwise one mech's notes would stand under another's name.
    Text1.set_text("the notes of the mech before");
    load();
    // Opening creates the file but writes no record, so it holds zero bytes and not 1000 blanks.
    EXPECT_EQ(content("nva03usr.fil"), "");
    EXPECT_EQ(Text1.text(), "");
    EXPECT_FALSE(exists("nva00usr.fil"));
    EXPECT_EQ(fs.calls(Op::Open), 1);
    EXPECT_EQ(real.open_count(), 0);
}

TEST_F(NotesTest, SaveWritesOneRecordThatLoadsBack) {
    const std::string long_text = std::string(1000, 'a') + std::string(200, 'b');
    struct Row {
        const char* name;
        std::string box;
        std::string stored;
        NotesSave result;
        std::string shown;  // after a load
    };
    const auto saved = NotesSave::Saved;
    // Lengths count in Windows-1252 bytes. The accented row takes nine bytes in UTF-8 but five on
    // disk, hence 995 blanks. In the last row 999 letters and two accented ones make 1001
    // characters: the cut drops the second accented letter and keeps the first whole, where a cut
    // at 1000 UTF-8 bytes would split it. Saved speaks only of characters that could be converted:
    // the row of 1200 letters loses 200 and still gives it.
    const Row rows[] = {
        {"empty box gives blanks", "", blanks(1000), saved, ""},
        {"three letters padded", "abc", "abc" + blanks(997), saved, "abc"},
        {"1200 characters cut after the 1000th", long_text, std::string(1000, 'a'), saved,
         std::string(1000, 'a')},
        {"text after the padding is not stored", "abc" + blanks(997) + "typed", "abc" + blanks(997),
         saved, "abc"},
        {"line breaks stay CR LF", "one\r\ntwo", "one\r\ntwo" + blanks(992), saved, "one\r\ntwo"},
        {"Windows-1252 letters one byte each", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC",
         "\xE9t\xE9 \x80" + blanks(995), saved, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
        {"characters outside Windows-1252 as ?, and said so", "\xE6\x97\xA5\xE6\x9C\xAC.",
         "??." + blanks(997), NotesSave::SavedWithQuestionMarks, "??."},
        {"cut on characters, not on UTF-8 bytes", std::string(999, 'a') + "\xC3\xA9\xC3\xA9",
         std::string(999, 'a') + "\xE9", saved, std::string(999, 'a') + "\xC3\xA9"},
    };
    for (const auto& r : rows) {
        put("nva03usr.fil", "old notes");
        const int opens = fs.calls(Op::Open);
        Text1.set_text(r.box);
        EXPECT_EQ(savenotes(fs, dir(), selected, Text1), r.result) << r.name;
        EXPECT_EQ(Text1.text(), r.box) << r.name << ": the box keeps what it shows";
        EXPECT_EQ(content("nva03usr.fil"), r.stored) << r.name;
        EXPECT_EQ(fs.calls(Op::Open), opens + 1) << r.name;
        EXPECT_EQ(real.open_count(), 0) << r.name;

        // The box is emptied first, so that the text compared below can only have come from the
        // file.
        Text1.set_text("");
        load();
        EXPECT_EQ(Text1.text(), r.shown) << r.name;
    }
}

TEST_F(NotesTest, ClearWritesBlanksAndEmptiesTheBox) {
    put("nva03usr.fil", "abc");
    Text1.set_text("abc and more typed");
    EXPECT_TRUE(clear());
    // Clearing keeps the file and fills its record with blanks; it neither deletes nor shortens
    // it.
    EXPECT_EQ(content("nva03usr.fil"), blanks(1000));
    EXPECT_EQ(Text1.text(), "");
    EXPECT_EQ(fs.calls(Op::Open), 1);
    EXPECT_EQ(real.open_count(), 0);
}

TEST_F(NotesTest, ShowsTheRecordUpToItsFirstZeroByteWithoutTheBlanksAtItsEnd) {
    struct Row {
        const char* name;
        std::string file;
        std::string shown;
    };
    // loadnotes looks for the zero byte first and trims blanks after that: "ab", two blanks and a
    // zero give length 4, then 2. For "abc" and 997 blanks the eight-byte steps go from 1000 down
    // to 8, where the word holds letters, and single steps then go from 8 to 3. The strings with a
    // zero byte are given their length, because a plain literal would end at the zero.
    const Row rows[] = {
        {"shorter file shows to its end", "abc", "abc"},
        {"zero byte ends the text", std::string("ab\0cd", 5), "ab"},
        {"zero byte first shows nothing", std::string("\0abc", 4), ""},
        {"Windows-1252 bytes become letters", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
        {"longer file shows its first 1000 bytes", std::string(1000, 'x') + "tail",
         std::string(1000, 'x')},
        {"the blanks that fill the record are not shown", "abc" + blanks(997), "abc"},
        {"blanks between words stay", "a b  c" + blanks(994), "a b  c"},
        {"blanks before the zero byte go too", std::string("ab  \0cd", 7), "ab"},
        {"a record of blanks shows an empty box", blanks(1000), ""},
    };
    for (const auto& r : rows) {
        put("nva03usr.fil", r.file);
        load();
        EXPECT_EQ(Text1.text(), r.shown) << r.name;
        // A short file stays short: loading does not pad it to a full record.
        EXPECT_EQ(content("nva03usr.fil"), r.file) << r.name << ": a load writes nothing";
    }
}

TEST_F(NotesTest, WritingALongerFileKeepsItsTail) {
    struct Row {
        const char* name;
        std::function<bool()> write;
        std::string record;
    };
    const Row rows[] = {
        {"save", [&] { return save(); }, "new" + blanks(997)},
        {"clear", [&] { return clear(); }, blanks(1000)},
    };
    for (const auto& r : rows) {
        // The file is 1004 bytes long. The record covers the first 1000, so the last four must
        // survive, which also means that opening must not truncate the file.
        put("nva03usr.fil", std::string(1000, 'x') + "tail");
        Text1.set_text("new");
        EXPECT_TRUE(r.write()) << r.name;
        EXPECT_EQ(content("nva03usr.fil"), r.record + "tail") << r.name;
    }
}

TEST_F(NotesTest, PathFollowsTheSelectedMech) {
    Text1.set_text("three");
    ASSERT_TRUE(save());
    select("nva00usr.mek");
    load();
    // This mech has no notes yet, so the load has to wipe "three" from the box; that text comes
    // back below from its own file.
    EXPECT_EQ(Text1.text(), "");
    Text1.set_text("zero");
    ASSERT_TRUE(save());
    select("nva03usr.mek");
    load();
    EXPECT_EQ(Text1.text(), "three");
    EXPECT_EQ(content("nva00usr.fil"), "zero" + blanks(996));
}

TEST_F(NotesTest, FolderWithAClosingSeparatorGivesADoubledOneThatWorks) {
    // The joined path then has two separators in a row, which POSIX resolves as one.
    const std::string root_like = dir() + "/";
    Text1.set_text("abc");
    ASSERT_EQ(savenotes(fs, root_like, selected, Text1), NotesSave::Saved);
    EXPECT_EQ(content("nva03usr.fil"), "abc" + blanks(997));
    Text1.set_text("");
    loadnotes(fs, root_like, selected, Text1);
    EXPECT_EQ(Text1.text(), "abc");
}

TEST_F(NotesTest, NotesThatCantBeReadOrWrittenLoseNothing) {
    struct Row {
        const char* name;
        Op fault;
        std::function<bool()> run;  // true when the operation reports success
        bool box_kept;
    };
    // loadnotes returns nothing, so its rows take the change from "typed" to an empty box as the
    // sign of failure, and box_kept is false for them. Save and clear report failure themselves
    // and must leave the typed text alone, as it may be the only copy.
    const Row rows[] = {
        {"load, open fails", Op::Open,
         [&] {
             load();
             return Text1.text().empty();
         },
         false},
        {"load, read fails", Op::Read,
         [&] {
             load();
             return Text1.text().empty();
         },
         false},
        {"save, open fails", Op::Open, [&] { return !save(); }, true},
        {"save, write fails", Op::Write, [&] { return !save(); }, true},
        {"clear, open fails", Op::Open, [&] { return !clear(); }, true},
        {"clear, write fails", Op::Write, [&] { return !clear(); }, true},
    };
    for (const auto& r : rows) {
        put("nva03usr.fil", "kept");
        Text1.set_text("typed");
        fs.fail_on(r.fault, "nva03usr.fil");
        EXPECT_TRUE(r.run()) << r.name << ": failure reported as expected";
        // A fault on opening that stayed set would stop the later rows before they reached their
        // read or write.
        fs.clear_failures();
        EXPECT_EQ(content("nva03usr.fil"), "kept") << r.name;
        if (r.box_kept) {
            EXPECT_EQ(Text1.text(), "typed") << r.name;
        }
        // loadnotes and write_notes close the handle before they look at the status, so a failed
        // read or write leaves none open.
        EXPECT_EQ(real.open_count(), 0) << r.name;
    }
}

TEST_F(NotesTest, NothingSelectedMakesNoNotesFile) {
    select("");
    Text1.set_text("typed");
    load();
    EXPECT_EQ(Text1.text(), "");
    // The load above emptied the box, so text is needed again to show that the refused save and
    // clear leave it.
    Text1.set_text("typed");
    EXPECT_FALSE(save());
    EXPECT_FALSE(clear());
    EXPECT_EQ(Text1.text(), "typed");
    // The exact list also rules out a file named just ".fil", which notes_name gives for an empty
    // name.
    EXPECT_EQ(names(), (std::vector<std::string>{"nva00usr.mek", "nva03usr.mek"}));
}

}  // namespace
}  // namespace qvn::files
