/*
 * Feeds help text to the parser, the index and the search and checks the results. Text written in
 * the tests goes straight to parse_helpfile and from there to helpindex, while the HelpFileRead
 * tests put files in a temporary folder and go through read_helpfile. The optional is asserted
 * before its topics are read, since an empty one must not be dereferenced.
 */
#include "help/help_file.h"

#include <gtest/gtest.h>

#include <string>

#include "files/posix_file_system.h"
#include "test_support/test_folder.h"

namespace qvn::help {
namespace {

TEST(HelpFile, DamagedFilesReadAsNothing) {
    const struct {
        const char* name;
        // A std::string because one case has a NUL in its middle: it is built with its length, 10
        // + 8 + 5 = 23 bytes, where a plain literal would end at the NUL.
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"no mark", "= Topic\ntext\n"},
        {"another mark", "QVNHELP 2\n= Topic\n"},
        {"mark only", "QVNHELP 1\n"},
        {"only comments", "QVNHELP 1\n# nothing here\n\n"},
        {"text before the first topic", "QVNHELP 1\nstray\n= Topic\n"},
        {"keywords before the first topic", "QVNHELP 1\n* key\n= Topic\n"},
        {"topic without a title", "QVNHELP 1\n=   \ntext\n"},
        {"a NUL byte", std::string("QVNHELP 1\n= Topic\nte\0xt\n", 23)},
        {"binary bytes",
         "\x7f"
         "ELF\x02\x01\x01\x00"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(parse_helpfile(c.bytes).has_value()) << c.name;
    }
}

// Two blank lines still leave a single empty line in the text. "* four" stands after text and yet
// joins the keywords of First, and the empty piece in "; ;" is dropped. The last line has no line
// end.
TEST(HelpFile, TextRunsOnInParagraphsAndListsKeepTheirLines) {
    const auto help = parse_helpfile(
        "QVNHELP 1\r\n"
        "# a comment\r\n"
        "\r\n"
        "= First  \r\n"
        "* one;  two words ; ;three\r\n"
        "A paragraph\r\n"
        "that runs on.  \r\n"
        "\r\n"
        "\r\n"
        "Items:\r\n"
        "- first\r\n"
        "  indented\r\n"
        "* four\r\n"
        "\r\n"
        "= Second\n"
        "last");
    ASSERT_TRUE(help.has_value());
    ASSERT_EQ(help->topics.size(), 2u);
    EXPECT_EQ(help->topics[0].title, "First");
    EXPECT_EQ(help->topics[0].text,
              "A paragraph that runs on.\r\n\r\nItems:\r\n- first\r\n  indented");
    EXPECT_EQ(help->topics[0].keywords,
              (std::vector<std::string>{"one", "two words", "three", "four"}));
    EXPECT_EQ(help->topics[1].title, "Second");
    EXPECT_EQ(help->topics[1].text, "last");
    EXPECT_TRUE(help->topics[1].keywords.empty());
}

TEST(HelpFile, TheIndexIsSortedAndNamesTheTopicOfASharedKeyword) {
    const auto help = parse_helpfile(
        "QVNHELP 1\n"
        "= Moving\n* move; Cancel; move\n"
        "= Scan\n* scan; cancel\n");
    ASSERT_TRUE(help.has_value());
    const auto index = helpindex(*help);
    std::vector<std::string> texts;
    std::vector<int> topics;
    for (const IndexEntry& e : index) {
        texts.push_back(e.text);
        topics.push_back(e.topic);
    }
    // move stands twice in Moving but in no other topic, so it is one entry without brackets.
    // Cancel and cancel tie once case is ignored; each keeps its own spelling, and topic 0 goes
    // before topic 1.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Cancel (Moving)", "cancel (Scan)", "move", "scan"}));
    EXPECT_EQ(topics, (std::vector<int>{0, 1, 0, 1}));
}

TEST(HelpFile, AKeywordRepeatedManyTimesInATopicIsOneEntry) {
    std::string text = "QVNHELP 1\n= Many\n";
    for (int i = 0; i < 3000; ++i)
        text += "* Key; KEY " + std::to_string(i % 1000) + "; key\n";
    const auto help = parse_helpfile(text);
    ASSERT_TRUE(help.has_value());
    const auto index = helpindex(*help);
    // 9000 keywords come down to 1001: Key, and KEY 0 to KEY 999. The first spelling of Key is
    // kept, and the order is by text, so KEY 10 comes before KEY 2.
    ASSERT_EQ(index.size(), 1001u);
    EXPECT_EQ(index[0].text, "Key");
    EXPECT_EQ(index[1].text, "KEY 0");
    EXPECT_EQ(index[2].text, "KEY 1");
    EXPECT_EQ(index[3].text, "KEY 10");
}

TEST(HelpFile, AKeywordMatchesWhenItOrOneOfItsWordsBeginsWithTheTypedText) {
    const struct {
        const char* keyword;
        const char* typed;
        bool matches;
    } cases[] = {
        {"cheat scan", "", true},
        {"cheat scan", "  ", true},
        {"cheat scan", "CHE", true},
        {"cheat scan", "scan", true},
        {"cheat scan", " sc ", true},
        {"cheat scan", "cheat s", true},
        {"cheat scan", "eat", false},
        {"cheat scan", "scanner", false},
        {"Reset enemy mech's", "mech'", true},
        {"aaab", "aab", false},
        {"aaab aab", "aab", true},
        {"abab ababab", "ababab", true},
        {"xaa aa", "aa", true},
        {"short", "shorter", false},
    };
    // A match has to start at a word: "aab" ends "aaab" but begins no word of it. A broken start
    // must not hide a later one, as in "abab ababab".
    for (const auto& c : cases) {
        EXPECT_EQ(keyword_matches(c.keyword, c.typed), c.matches)
            << "\"" << c.keyword << "\" typed \"" << c.typed << "\"";
    }
}

class HelpFileRead : public test_support::TempFolderTest {
protected:
    files::PosixFileSystem fs;
};

TEST_F(HelpFileRead, AMissingOrOversizedFileReadsAsNothing) {
    EXPECT_FALSE(read_helpfile(fs, at("QVN.HLP")).has_value());
    make_folder("QVN.HLP");
    EXPECT_FALSE(read_helpfile(fs, at("QVN.HLP")).has_value()) << "a folder";
    std::string big = "QVNHELP 1\n= Big\n";
    // 1048577 bytes with a good mark and topic, so that size alone can turn the file down.
    big.resize(static_cast<std::size_t>(kHelpFileLimit) + 1, 'x');
    put("big.hlp", big);
    EXPECT_FALSE(read_helpfile(fs, at("big.hlp")).has_value());
    put("small.hlp", "QVNHELP 1\n= Small\ntext\n");
    ASSERT_TRUE(read_helpfile(fs, at("small.hlp")).has_value());
}

TEST_F(HelpFileRead, TheProgramsOwnHelpFileReadsWhole) {
    const auto help = read_helpfile(fs, QVN_HELP_FILE);
    ASSERT_TRUE(help.has_value());
    EXPECT_GE(help->topics.size(), 10u);
    // Stricter than the parser, which also takes topics without text or keywords.
    for (const HelpTopic& topic : help->topics) {
        EXPECT_FALSE(topic.text.empty()) << topic.title;
        EXPECT_FALSE(topic.keywords.empty()) << topic.title;
    }
}

}  // namespace
}  // namespace qvn::help
