// readmek and Getname: the image after a read, and the walk that finds a mech's name.
#include "record/mekimage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/path.h"
#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/test_folder.h"
#include "tools/mkmek/mkmek.h"

namespace qvn::record {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The file services over a file that refuses every opening for writing, as a read-only
// file does.
struct ReadOnlyFiles {
    // The refusal is set at construction, so a readmek or Getname that asked for ReadWrite would
    // see the file as one that can't be opened, and the test would fail.
    ReadOnlyFiles() { fs.refuse_opening(files::OpenMode::ReadWrite); }
    files::PosixFileSystem real;
    // Declared after real because members are built in declaration order and this one is built
    // from it.
    test_support::FaultyFileSystem fs{real};
};

class MekImageTest : public test_support::TempFolderTest {
protected:
    // Several tests end by checking that open_count is 0, which shows that a read leaves no handle
    // open, also when it finds no file.
    files::PosixFileSystem fs;
    // Fresh for each test but kept across the rows of one, so a row starts with whatever image,
    // foundname and held files the row before left.
    RecordState state;
};

TEST_F(MekImageTest, ReadFillsImageFromStartAndSetsSize) {
    // No size is given, so the file ends with its name field: the field starts at 344 when there
    // are no weapon or ammunition entries, and 344 + 25 = 369 bytes.
    put_bytes("nva01usr.mek", mkmek::mek_bytes("tons 50\nengine 8\nname \"Nova\"\n"));
    readmek(state, fs, at("nva01usr.mek"));
    EXPECT_EQ(state.filesize, 369);
    EXPECT_EQ(state.mekimage[0], 50);
    EXPECT_EQ(state.mekimage[4], 8);
    EXPECT_EQ(state.mekimage[344], 'N');
    EXPECT_EQ(fs.open_count(), 0);
}

TEST_F(MekImageTest, ReadLeavesNothingOfAnEarlierFile) {
    struct Case {
        const char* name;
        const char* later;  // description of the second file, or null for a missing one
        std::int64_t filesize;
    };
    // Each row is read over an image whose first 500 bytes are 9. With the 400-byte file, indexes
    // 400 to 499 would still hold 9 if the image weren't cleared first.
    const Case cases[] = {
        {"shorter file", "size 400\nfill 0 400 7", 400},
        {"empty file", "size 0", 0},
        {"missing file", nullptr, -1},
    };
    for (const Case& c : cases) {
        // Written and read again for every row, because the row before has left the image with its
        // own bytes or zeros.
        put_bytes("first.mek", mkmek::mek_bytes("fill 0 500 9\nsize 500"));
        readmek(state, fs, at("first.mek"));
        // Without this check a first read that did nothing would let the empty and missing rows
        // pass on an image that was 0 all along.
        ASSERT_EQ(state.mekimage[499], 9) << c.name;
        // The missing row reads another name, since later.mek is still in the folder from the rows
        // before it.
        if (c.later) put_bytes("later.mek", mkmek::mek_bytes(c.later));
        readmek(state, fs, at(c.later ? "later.mek" : "absent.mek"));
        EXPECT_EQ(state.filesize, c.filesize) << c.name;
        // The -1 of a missing file is raised to 0 before the cast; as a size_t it would be the
        // largest value there is, and every index would be expected to hold 7.
        const auto size = static_cast<std::size_t>(std::max<std::int64_t>(c.filesize, 0));
        for (std::size_t i = 0; i < state.mekimage.size(); ++i) {
            const std::uint8_t want = i < size ? 7 : 0;
            ASSERT_EQ(state.mekimage[i], want) << c.name << ", index " << i;
        }
    }
}

TEST_F(MekImageTest, ReadOfALongFileTakesItsFirstBytes) {
    // Index 1000 is the last one of the image. The byte 4 stands exactly there and the 5s begin
    // one further on, so an image that is one byte short or shifted shows up. The size still
    // counts all 1501 bytes.
    put_bytes("long.mek", mkmek::mek_bytes("fill 0 1000 3\nfill 1000 1 4\nfill 1001 500 5"));
    readmek(state, fs, at("long.mek"));
    EXPECT_EQ(state.filesize, 1501);
    EXPECT_EQ(state.mekimage[999], 3);
    EXPECT_EQ(state.mekimage[1000], 4);
}

TEST_F(MekImageTest, ReadNeedsOnlyReadAccess) {
    ReadOnlyFiles read_only;
    put_bytes("a.mek", mkmek::mek_bytes("tons 35"));
    readmek(state, read_only.fs, at("a.mek"));
    EXPECT_EQ(state.filesize, 369);
    EXPECT_EQ(state.mekimage[0], 35);
}

TEST_F(MekImageTest, ReadFromBytesMatchesReadFromFile) {
    // At 1200 bytes the data is longer than the image, so both ways of reading have to cut it at
    // the same place.
    const Bytes bytes = mkmek::mek_bytes("tons 80\nweapon 1101\nname \"Gauss\"\nsize 1200");
    readmek(state, bytes);
    // A copy, because the second read writes into the same state and the image would otherwise be
    // compared with itself.
    const MekImage from_bytes = state.mekimage;
    put_bytes("g.mek", bytes);
    readmek(state, fs, at("g.mek"));
    EXPECT_EQ(state.mekimage, from_bytes);
    EXPECT_EQ(state.filesize, 1200);
}

TEST(MechNameTest, WalkFindsTheNameBeforeTrailingControlBytes) {
    struct Case {
        const char* name;
        Bytes tail;
        std::string want;
    };
    // Puts before, the text and then the zeros together. The default single 0 in front ends the
    // run, so that only the text itself can be found.
    const auto with_zeros = [](std::string s, std::size_t zeros, Bytes before = {0}) {
        Bytes b = before;
        b.insert(b.end(), s.begin(), s.end());
        b.insert(b.end(), zeros, 0);
        return b;
    };
    // The walk goes from the end towards the start. In the Crow row it skips three zeros, takes
    // four letters and stops at 127, so Z is never reached; in the row {'N', 'o', 127} it meets
    // 127 before any letter and gives nothing. Of the 25 letters A to Y the 24 nearest the end are
    // kept, which drops the A. An empty field is just 25 more trailing zeros, so the run in front
    // of it is taken.
    const Case cases[] = {
        {"ten characters and fifteen zeros", with_zeros("Blackjack2", 15), "Blackjack2"},
        {"twenty-five characters lose the first", with_zeros("ABCDEFGHIJKLMNOPQRSTUVWXY", 0),
         "BCDEFGHIJKLMNOPQRSTUVWXY"},
        {"printable byte before the name field is taken", with_zeros("Nova", 21, {0, 'x'}),
         "xNova"},
        {"empty name field gives the run before it", with_zeros("", 25, {0, 'A', 'B'}), "AB"},
        {"last byte of 127 or more", {'N', 'o', 'v', 'a', 200}, ""},
        {"byte 127 ends the walk", {'N', 'o', 127}, ""},
        {"byte 127 before the name stops it", with_zeros("Crow", 3, {'Z', 127}), "Crow"},
        {"all control bytes", Bytes(30, 5), ""},
        {"nothing read", {}, ""},
        {"run to the start of the file", {'J', 'e', 'n', 0, 0}, "Jen"},
        {"a long run keeps the 24 nearest the end",
         with_zeros(std::string(30, 'a') + "0123456789abcdefghijklmn", 1),
         "0123456789abcdefghijklmn"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mech_name(c.tail), c.want) << c.name;
}

TEST_F(MekImageTest, GetnameReadsTheNamedFileInTheFolder) {
    struct Case {
        const char* name;
        const char* description;  // null: no file
        std::string want;
    };
    // The last three rows lie around the 1000-byte limit. Mad ends a file of 2006 bytes, where the
    // first 1000 bytes hold no name. Timber Wolf takes positions 990 to 1000 of 1003, so the first
    // 1000 bytes would lose its last letter. Dog ends a file of exactly 1000 bytes, which is read
    // from its start.
    const Case cases[] = {
        {"a name", "weapon 2101\nname \"Prime\"", "Prime"},
        {"missing file", nullptr, ""},
        {"empty file", "size 0", ""},
        {"name at the end of a file longer than the buffer",
         "fill 0 2000 200\nbyte 2000 0 0x4D 0x61 0x64 0 0", "Mad"},
        {"name across the buffer's size", "fill 0 990 0\nbyte 990 \"Timber Wolf\" 0 0",
         "Timber Wolf"},
        {"name ending exactly at the buffer's size", "fill 0 995 0\nbyte 995 0x44 0x6f 0x67 0 0",
         "Dog"},
    };
    for (const Case& c : cases) {
        // The row's index makes the name, c0.mek, c1.mek and so on, so the missing row can't find
        // a file, or bytes held under the same path, from an earlier row.
        const std::string file = std::string("c") + std::to_string(&c - cases) + ".mek";
        if (c.description) put_bytes(file, mkmek::mek_bytes(c.description));
        state.listfile = file;
        // Shows that Getname empties foundname when it finds no name, and doesn't just leave it
        // alone.
        state.foundname = "stale";
        Getname(state, fs, dir());
        EXPECT_EQ(state.foundname, c.want) << c.name;
        EXPECT_EQ(fs.open_count(), 0) << c.name;
    }
}

TEST_F(MekImageTest, GetnameFindsTheNameOfAReadOnlyFile) {
    ReadOnlyFiles read_only;
    put_bytes("ro.mek", mkmek::mek_bytes("name \"Warhawk C\""));
    state.listfile = "ro.mek";
    Getname(state, read_only.fs, dir());
    EXPECT_EQ(state.foundname, "Warhawk C");
}

TEST_F(MekImageTest, GetnameReadsOnlyTheEndOfALargeFile) {
    // Far larger than any mech file; sparse, so it costs the disk nothing.
    put("big.mek");
    std::filesystem::resize_file(at("big.mek"), 64 << 20);
    // The length 8 is given because the text starts with a 0 byte; without it the string would end
    // there and be empty. The stream is a temporary, so it is flushed and closed at the end of
    // this statement, before Getname reads the file.
    std::ofstream(at("big.mek"), std::ios::binary | std::ios::app) << std::string("\0Atlas\0\0", 8);
    // No fault is set here; the wrapper only counts the reads. Going through 64 MiB in steps of
    // 1000 bytes would take more than 67,000 of them.
    files::FaultyFileSystem counted(fs);
    state.listfile = "big.mek";
    Getname(state, counted, dir());
    EXPECT_EQ(state.foundname, "Atlas");
    EXPECT_LE(counted.calls(files::FaultyFileSystem::Op::Read), 3)
        << "a few calls for the end, not one for every thousand bytes";
    EXPECT_EQ(fs.open_count(), 0);
}

// A plain blocking open of a FIFO for reading waits until someone opens it for writing, so a read
// that opened it that way would hang this test and not merely fail it.
TEST_F(MekImageTest, AFifoUnderAListedNameIsReadAsAMissingFileAtOnce) {
    // Listed as a mech file, then replaced by a FIFO that no one writes to.
    ASSERT_EQ(::mkfifo(at("nva01usr.mek").c_str(), 0666), 0);
    state.listfile = "nva01usr.mek";
    state.foundname = "stale";
    Getname(state, fs, dir());
    EXPECT_EQ(state.foundname, "");
    readmek(state, fs, at("nva01usr.mek"));
    EXPECT_EQ(state.filesize, -1);
    EXPECT_EQ(fs.open_count(), 0);
}

}  // namespace
}  // namespace qvn::record
