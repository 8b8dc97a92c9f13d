// Tests of writing a mech name into a mech file in place.
#include "record/rename.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/test_folder.h"

namespace qvn::record {
namespace {

using Bytes = std::vector<std::uint8_t>;
using files::PosixFileSystem;
using test_support::FaultyFileSystem;
using Op = FaultyFileSystem::Op;

// A file of size bytes counting up from 1, with the weapon and ammunition counts set.
Bytes mech(std::size_t size, std::uint8_t weapons = 0, std::uint8_t ammo = 0) {
    Bytes b(size);
    // The values run from 1 to 250 and start again, so none is 0 and a zero written into the name
    // field always differs from the byte it replaces.
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>(i % 250 + 1);
    // Both counts are set even when they are 0; the running values would otherwise leave 17 and 21
    // there and move the name field far back. A file too short to hold index 20 is left as it is.
    if (size > 20) {
        b[16] = weapons;
        b[20] = ammo;
    }
    return b;
}

// What the name field of 25 bytes holds for a name: its bytes, then zeros.
Bytes field(std::string_view name) {
    Bytes b(kNameFieldLength, 0);
    for (std::size_t i = 0; i < name.size() && i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(name[i]);
    return b;
}

class RenameTest : public test_support::TempFolderTest {
protected:
    Bytes bytes(const std::string& name) const {
        // A file that can't be read comes back as no bytes, which never equals the files of these
        // tests, so it fails the comparison.
        const std::string s = content(name).value_or("");
        return {s.begin(), s.end()};
    }

    PosixFileSystem real;
    // Built from real, so it has to stay declared after it.
    FaultyFileSystem fs{real};
    // Not cleared between rows; write_name overwrites it from the start, up to the size of the
    // file it reads.
    std::array<std::uint8_t, kLargestMekFile> image{};
};

TEST_F(RenameTest, WritesTheNameIntoItsFieldAndNothingElse) {
    struct Row {
        const char* name;
        Bytes file;
        std::string newname;
        int nameoffset;
    };
    // The field starts at 344 plus 8 for each entry: 4 + 2 entries give 392, and 80 + 2 give 1000.
    // In the file of 350 bytes only 6 bytes of the field exist, so "Short " is written and the
    // rest is dropped; in the file of 1001 bytes only the F has room.
    const Row rows[] = {
        {"after 4 weapons and 2 ammunition entries", mech(420, 4, 2), "No name", 392},
        {"25 characters fill the field", mech(400), "Twenty-five characters ok", 344},
        {"30 characters are cut after 25", mech(400), "Thirty characters, cut after 25", 344},
        {"blanks stay blanks", mech(400), "   ", 344},
        {"the field running past the end", mech(350), "Short file", 344},
        {"a file the image just holds", mech(1001, 80, 2), "Full", 1000},
    };
    for (const auto& r : rows) {
        put_bytes("m.mek", r.file);
        // The counter runs on over all rows, so each row looks at the difference.
        const int writes = fs.calls(Op::Write);
        const NameWriteResult w = write_name(fs, at("m.mek"), r.newname, image);
        EXPECT_EQ(w.result, NameWrite::Written) << r.name;
        // One write: a program killed meanwhile leaves the old name or the new one whole.
        EXPECT_EQ(fs.calls(Op::Write) - writes, 1) << r.name;
        EXPECT_EQ(w.nameoffset, r.nameoffset) << r.name;
        EXPECT_EQ(w.filesize, static_cast<std::int64_t>(r.file.size())) << r.name;

        // Starting from the whole original file makes the comparison cover the bytes around the
        // field and the length as well.
        Bytes expected = r.file;
        const Bytes name = field(r.newname);
        for (std::size_t k = 0; k < name.size(); ++k) {
            const std::size_t i = static_cast<std::size_t>(r.nameoffset) + k;
            // Field bytes past the end are skipped, because the file must not grow to take them.
            if (i < expected.size()) expected[i] = name[k];
        }
        EXPECT_EQ(bytes("m.mek"), expected) << r.name;
    }
}

TEST_F(RenameTest, AFileThatCantBeWrittenStaysAsItWas) {
    struct Row {
        const char* name;
        Bytes file;
        std::function<void(FaultyFileSystem&)> fault;
        NameWrite result;
    };
    // 1002 is one byte more than the image holds. The failing read is the third from now: the
    // size, position 1, then position 2, so it strikes when one byte is already in the image and
    // nothing has been written.
    const Row rows[] = {
        {"larger than a mech file", mech(1002), [](FaultyFileSystem&) {}, NameWrite::TooLarge},
        {"not opening for writing", mech(400),
         [](FaultyFileSystem& f) { f.fail_on(Op::Open, "m.mek"); }, NameWrite::NotOpened},
        // The size is the first read; then the bytes from position 1 on.
        {"a read failing on the way", mech(400),
         [](FaultyFileSystem& f) { f.fail_nth(Op::Read, f.calls(Op::Read) + 3); },
         NameWrite::Failed},
        {"the write failing", mech(400), [](FaultyFileSystem& f) { f.fail_all(Op::Write); },
         NameWrite::Failed},
    };
    for (const auto& r : rows) {
        // Faults stay set until they are cleared, so the one from the row before would also hit
        // this row.
        fs.clear_failures();
        put_bytes("m.mek", r.file);
        r.fault(fs);
        const NameWriteResult w = write_name(fs, at("m.mek"), "New name", image);
        EXPECT_EQ(w.result, r.result) << r.name;
        EXPECT_EQ(bytes("m.mek"), r.file) << r.name;
        // Calls less failures are the writes that went through. The last row does try one, but it
        // fails, so the difference is still 0.
        EXPECT_EQ(fs.calls(Op::Write) - fs.failures(Op::Write), 0) << r.name;
    }
}

TEST_F(RenameTest, AMissingFileIsNotCreated) {
    const NameWriteResult w = write_name(fs, at("gone.mek"), "New name", image);
    EXPECT_EQ(w.result, NameWrite::NotOpened);
    EXPECT_EQ(w.filesize, -1);
    // OpenFile is asked for ReadWrite on a name that doesn't exist, and this must not leave an
    // empty file behind.
    EXPECT_FALSE(exists("gone.mek"));
}

TEST_F(RenameTest, EveryHandleIsClosed) {
    put_bytes("m.mek", mech(400));
    write_name(fs, at("m.mek"), "New name", image);
    // write_name opens the file twice, once for its size and once for its bytes, and has to close
    // both handles.
    EXPECT_EQ(fs.calls(Op::Close), 2);
    EXPECT_EQ(fs.failures(Op::Close), 0);
}

TEST_F(RenameTest, AFailureOrAStopAtAnyCallLeavesTheOldNameOrTheNewWhole) {
    // With 2 + 1 entries the field starts at 344 + 3 * 8 = 368 and ends at 392, wholly inside the
    // 400 bytes.
    const Bytes before = mech(400, 2, 1);
    Bytes after = before;
    const Bytes name = field("Nova Prime");
    std::copy(name.begin(), name.end(), after.begin() + 368);
    put_bytes("nva00usr.mek", before);
    // A first run without faults gives the number of calls in a whole rename; the loop below then
    // places its fault at each chosen n, counted from the calls made so far.
    const int base = fs.calls();
    write_name(fs, at("nva00usr.mek"), "Nova Prime", image);
    const int calls = fs.calls() - base;
    ASSERT_EQ(bytes("nva00usr.mek"), after);
    // n goes 1 to 8 singly, then 24, 40 and so on, and singly again once another step of 16 would
    // come within 8 calls of the end. The write and the closing calls are thus each hit, without
    // some 400 runs for the reads in each of the two modes.
    for (const bool stop : {false, true}) {
        // The file is read a byte a call: the opening calls, every 16th read and the
        // closing calls, the write among them, cover every kind of call there is.
        for (int n = 1; n <= calls; n += (n >= 8 && n + 16 <= calls - 8) ? 16 : 1) {
            put_bytes("nva00usr.mek", before);
            fs.clear_failures();
            if (stop) {
                fs.stop_at(fs.calls() + n);
            } else {
                fs.fail_call(fs.calls() + n);
            }
            write_name(fs, at("nva00usr.mek"), "Nova Prime", image);
            // Read after write_name has returned, whatever it returned: only the bytes in the file
            // count here, and a mix of both names would equal neither before nor after.
            const Bytes now = bytes("nva00usr.mek");
            EXPECT_TRUE(now == before || now == after)
                << (stop ? "stopped at call " : "call failing: ") << n;
        }
    }
}

}  // namespace
}  // namespace qvn::record
