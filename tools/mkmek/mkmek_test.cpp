// The mech-file maker: the layout it writes, its errors, and writing into a folder.
#include "tools/mkmek/mkmek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/test_folder.h"

namespace qvn::mkmek {
namespace {

// The offsets follow from the layout: a header of 24 bytes, eight location blocks of 40 (24 + 8 *
// 40 = 344), then entries of 8 bytes and a name field of 25. Two weapons and one ammunition entry
// make 344 + 24 + 25 = 393 bytes. Codes are stored low byte first.
TEST(MkmekTest, DescriptionIsLaidOutAsAMechFile) {
    const std::vector<std::uint8_t> b = mek_bytes(R"(
        tons 50            # a Nova
        engine 8
        jumpjets 4
        heatsinks 15
        armor head 9
        armor rtorso 20/8
        crits head 5700 "Cockpit"
        weapon "Lrm-20 #3" 0x0201
        ammo 10001
        name "Nova A"
    )");
    ASSERT_EQ(b.size(), 344u + 8 * 3 + 25);
    EXPECT_EQ(b[0], 50);
    EXPECT_EQ(b[4], 8);
    EXPECT_EQ(b[8], 4);
    EXPECT_EQ(b[12], 15);
    // Nothing in the description sets these two counts; they follow from the two weapons and the
    // one ammo entry.
    EXPECT_EQ(b[16], 2);
    EXPECT_EQ(b[20], 1);
    EXPECT_EQ(b[24], 9);
    EXPECT_EQ(b[64], 20);
    EXPECT_EQ(b[68], 8);
    // The head block starts at 24 and its slots at 36, two bytes each, so the second slot is at 38
    // and the count comes after twelve slots, at 36 + 24 = 60.
    EXPECT_EQ(b[36], 5700 & 0xFF);
    EXPECT_EQ(b[37], 5700 >> 8);
    EXPECT_EQ(b[38], 5750 & 0xFF);
    EXPECT_EQ(b[60], 2);
    EXPECT_EQ(b[344], 3);
    EXPECT_EQ(b[352], 0x01);
    EXPECT_EQ(b[353], 0x02);
    EXPECT_EQ(b[360], 0x11);  // 10001 = 0x2711
    EXPECT_EQ(std::string(b.begin() + 368, b.begin() + 374), "Nova A");
    EXPECT_EQ(b.back(), 0);
}

// Byte 16 is the weapon count, which ends as 200 though no weapon is listed, so raw bytes win over
// the layout. The second line writes bytes 400 to 403 and the file grows to 404; the size then
// cuts it to 401, which leaves the 7 as its last byte.
TEST(MkmekTest, RawBytesAndSizeApplyAfterTheLayout) {
    const std::vector<std::uint8_t> b = mek_bytes("byte 16 200\nbyte 400 7 8 \"AB\"\nsize 401");
    ASSERT_EQ(b.size(), 401u);
    EXPECT_EQ(b[16], 200);
    EXPECT_EQ(b[400], 7);
}

TEST(MkmekTest, OneDescriptionDescribesManyFiles) {
    const ParseResult r = parse_description(
        "file nva01usr.mek\ntons 50\nfile tbr03plr.mek\ntons 75\nfile \"odd name.mek\"\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.files.size(), 3u);
    EXPECT_EQ(r.files[0].name, "nva01usr.mek");
    EXPECT_EQ(r.files[1].bytes[0], 75);
    EXPECT_EQ(r.files[2].name, "odd name.mek");
}

// A case gives only the beginning of its message, and rfind from position 0 tests for that prefix.
// The empty first line of the second case counts as a line.
TEST(MkmekTest, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tons 256", "line 1: "},
        {"\nfrobnicate 1", "line 2: unknown keyword"},
        {"armor rarm 5/5", "line 1: only the torsos"},
        {"armor elbow 5", "line 1: not a location"},
        {"crits head 1 2 3 4 5 6 7 8 9 10 11 12 13", "line 1: crits: a location has 12"},
        {"weapon \"Laser\"", "line 1: no item is named"},
        {"name \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"", "line 1: name: at most 25"},
        {"file a.mek\nfile a.mek", "line 2: file: a.mek is described twice"},
        {"file ../a.mek", "line 1: file: not a plain file name"},
        {"name \"open", "line 1: unterminated"},
        {"tons", "line 1: tons: wrong number"},
    };
    for (const auto& [text, error] : cases) {
        const ParseResult r = parse_description(text);
        EXPECT_EQ(r.error.rfind(error, 0), 0u) << text << " gave: " << r.error;
    }
}

class MkmekFolderTest : public test_support::TempFolderTest {};

// The new file comes first in the description and the existing one second, so the refusal concerns
// the second file.
TEST_F(MkmekFolderTest, WritingNeverReplacesAFileUnlessAsked) {
    put("nva01usr.mek", "mine");
    const ParseResult r = parse_description("file new.mek\ntons 1\nfile nva01usr.mek\ntons 2");
    ASSERT_TRUE(r.ok());
    std::string error;
    EXPECT_FALSE(write_files(r.files, dir(), Existing::Keep, error));
    EXPECT_NE(error.find("nva01usr.mek"), std::string::npos);
    EXPECT_EQ(content("nva01usr.mek"), "mine");

    EXPECT_TRUE(write_files(r.files, dir(), Existing::Replace, error)) << error;
    // With no weapons or ammunition the file is 344 + 25 = 369 bytes. The list of names then shows
    // that no temporary file stayed behind.
    EXPECT_EQ(content("nva01usr.mek")->size(), 369u);
    EXPECT_EQ(names(), std::vector<std::string>({"new.mek", "nva01usr.mek"}));
}

// Lines before a file line parse well but give a file with an empty name, which write_files must
// refuse.
TEST_F(MkmekFolderTest, AFileWithoutANameIsNotWritten) {
    std::string error;
    EXPECT_FALSE(write_files(parse_description("tons 5").files, dir(), Existing::Keep, error));
    EXPECT_TRUE(names().empty());
}

}  // namespace
}  // namespace qvn::mkmek
