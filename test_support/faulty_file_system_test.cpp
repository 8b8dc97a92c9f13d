// Tests of the fault double: chosen calls fail, change nothing, and every call is counted.
#include "test_support/faulty_file_system.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "files/posix_file_system.h"
#include "test_support/test_folder.h"

namespace qvn::files {
namespace {

using test_support::FaultyFileSystem;
using Names = std::vector<std::string>;
using Op = FaultyFileSystem::Op;

// Runs the fault double over a real PosixFileSystem in a test folder, so that a call which wrongly
// got through would show on disk. The tests choose failures first, then make calls and compare
// three things: the returned value, the counters and what is left in the folder. The fixture
// declares the real file system before the double, which keeps a reference to it and so must be
// constructed later and destroyed earlier. Some tests also use the real one directly, to prepare
// handles or to compare answers.
class FaultyFileSystemTest : public test_support::TempFolderTest {
protected:
    PosixFileSystem real;
    FaultyFileSystem fs{real};
};

TEST_F(FaultyFileSystemTest, FailsTheNthCallOfAKindOnly) {
    for (const char* f : {"a.mek", "b.mek", "c.mek"})
        put(f);
    // Calls 1 and 3 must pass on either side of the failing one, so b.mek alone keeps its old
    // name.
    fs.fail_nth(Op::Rename, 2);
    EXPECT_TRUE(fs.rename(at("a.mek"), at("x.mek")));
    EXPECT_FALSE(fs.rename(at("b.mek"), at("y.mek")));
    EXPECT_TRUE(fs.rename(at("c.mek"), at("z.mek")));
    EXPECT_EQ(names(), (Names{"b.mek", "x.mek", "z.mek"}));
    EXPECT_EQ(fs.calls(Op::Rename), 3);
    EXPECT_EQ(fs.failures(Op::Rename), 1);
    EXPECT_EQ(fs.calls(Op::Open), 0);
}

TEST_F(FaultyFileSystemTest, StopsEveryCallOfEveryKindFromTheNthOn) {
    for (const char* f : {"a.mek", "b.mek"})
        put(f);
    // The count runs across kinds: the first rename is call 1, the listing call 2, and the second
    // rename is the third call, where everything stops.
    fs.stop_at(3);
    EXPECT_TRUE(fs.rename(at("a.mek"), at("x.mek")));
    EXPECT_TRUE(fs.list_files(dir(), "*").has_value());
    EXPECT_FALSE(fs.rename(at("b.mek"), at("y.mek")));
    EXPECT_FALSE(fs.remove(at("x.mek")));
    EXPECT_FALSE(fs.open_records(at("c.fil")).has_value());
    // x.mek is still there because the remove never went through, and c.fil is absent because the
    // failed opening didn't create it.
    EXPECT_EQ(names(), (Names{"b.mek", "x.mek"}));
    // The three failed calls are counted along with the two that passed.
    EXPECT_EQ(fs.calls(), 5);
}

TEST_F(FaultyFileSystemTest, FailsEveryCallOnAName) {
    fs.fail_on(Op::Open, "nva03usr.fil");
    EXPECT_EQ(fs.open_records(at("nva03usr.fil")), std::nullopt);
    // The doubled slash makes this a different path text, so it can only match by file name.
    EXPECT_EQ(fs.open_records(dir() + "//nva03usr.fil"), std::nullopt);
    EXPECT_FALSE(exists("nva03usr.fil")) << "a failed open creates nothing";
    // The file doesn't exist beforehand: opening records creates it, which is why the missing
    // nva03usr.fil above shows that the failed opening wasn't forwarded.
    const auto other = fs.open_records(at("nva04usr.fil"));
    EXPECT_TRUE(other.has_value());
    EXPECT_EQ(fs.calls(Op::Open), 3);
    EXPECT_EQ(fs.failures(Op::Open), 2);

    fs.clear_failures();
    EXPECT_TRUE(fs.open_records(at("nva03usr.fil")).has_value());
}

TEST_F(FaultyFileSystemTest, RefusesEveryOpeningInOneModeAsAReadOnlyFileDoes) {
    put("a.mek", "abc");
    fs.refuse_opening(OpenMode::ReadWrite);
    // Each row wraps its call in a function so that five openings with different return types
    // reduce to one bool. open_records takes no mode and is treated as ReadWrite, which gives
    // three refusals out of five.
    const struct {
        const char* name;
        std::function<bool()> opens;
        bool opened;
    } cases[] = {
        {"bytes for reading",
         [&] { return fs.open_bytes(at("a.mek"), OpenMode::ReadOnly).has_value(); }, true},
        {"a handle for reading",
         [&] { return fs.OpenFile(at("a.mek"), OpenMode::ReadOnly) != kNoHandle; }, true},
        {"bytes for writing",
         [&] { return fs.open_bytes(at("a.mek"), OpenMode::ReadWrite).has_value(); }, false},
        {"a handle for writing",
         [&] { return fs.OpenFile(at("a.mek"), OpenMode::ReadWrite) != kNoHandle; }, false},
        {"records, read and written", [&] { return fs.open_records(at("a.mek")).has_value(); },
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.opens(), c.opened) << c.name;
    EXPECT_EQ(fs.calls(Op::Open), 5);
    EXPECT_EQ(fs.failures(Op::Open), 3);
    EXPECT_EQ(content("a.mek"), "abc");
}

TEST_F(FaultyFileSystemTest, FailsOnAFullPath) {
    put("a.mek");
    make_folder("sub");
    put("sub/a.mek");
    // Both files are called a.mek, so only an entry matched on the whole path can fail one and
    // spare the other. The path is compared as text and must be spelled as in the call.
    fs.fail_on(Op::Remove, at("sub/a.mek"));
    EXPECT_FALSE(fs.remove(at("sub/a.mek")));
    EXPECT_TRUE(fs.remove(at("a.mek")));
    EXPECT_TRUE(exists("sub/a.mek"));
}

TEST_F(FaultyFileSystemTest, ReadsAndWritesGoByTheFileTheirHandleOpened) {
    put("QVN.fil", std::string(1000, 'q'));
    put("other.fil", std::string(1000, 'o'));
    // The entries name a file, yet the calls below pass only handles: the link is the path stored
    // when the handle was opened.
    fs.fail_on(Op::Write, "QVN.fil");
    fs.fail_on(Op::Read, "QVN.fil");
    const auto settings = fs.open_records(at("QVN.fil"));
    const auto other = fs.open_records(at("other.fil"));
    // Both results are dereferenced below, so the test must end here if either opening failed.
    ASSERT_TRUE(settings && other);

    std::array<std::uint8_t, kRecordLength> rec;
    rec.fill('w');
    EXPECT_FALSE(fs.write_record(*settings, 1, rec));
    EXPECT_TRUE(fs.write_record(*other, 1, rec));
    EXPECT_EQ(content("QVN.fil"), std::string(1000, 'q'));
    // Each file is exactly one record long, so writing record 1 replaces the whole content.
    EXPECT_EQ(content("other.fil"), std::string(1000, 'w'));

    // Neither file holds a 'u', so the first byte tells whether a read touched the buffer.
    rec.fill('u');
    EXPECT_FALSE(fs.read_record(*settings, 1, rec));
    EXPECT_EQ(rec[0], 'u') << "a failed read leaves the buffer alone";
    EXPECT_TRUE(fs.read_record(*other, 1, rec));
    EXPECT_EQ(rec[0], 'w');
}

TEST_F(FaultyFileSystemTest, RemoveMatchingKeepsTheFileChosenToFail) {
    for (const char* f : {"nva00plr.mek", "drw00plr.mek", "nva00usr.mek"})
        put(f);
    fs.fail_on(Op::Remove, "drw00plr.mek");
    EXPECT_FALSE(fs.remove_matching(dir(), "*plr.mek"));
    // Two files match the pattern: one is deleted and the chosen one stays. nva00usr.mek stays
    // because it doesn't match.
    EXPECT_EQ(names(), (Names{"drw00plr.mek", "nva00usr.mek"}));
    // The whole sweep is one call and one failure, not one for each file.
    EXPECT_EQ(fs.calls(Op::Remove), 1);
    EXPECT_EQ(fs.failures(Op::Remove), 1);
}

// Each kind of call, made to fail, gives its failure value and leaves the folder alone.
TEST_F(FaultyFileSystemTest, EveryKindFailsWithItsFailureValue) {
    put("a.mek", "mech");
    put("a.fil", std::string(1000, 'n'));
    // The function takes the base class, so each row goes through the FileSystem interface as the
    // program's own code would.
    struct Row {
        const char* name;
        Op op;
        std::function<bool(FileSystem&)> failed;  // true when the call gave its failure value
    };
    const Row rows[] = {
        {"list_files", Op::List, [&](FileSystem& f) { return !f.list_files(dir(), "*"); }},
        {"list_folders", Op::List, [&](FileSystem& f) { return !f.list_folders(dir()); }},
        {"folder_exists", Op::List, [&](FileSystem& f) { return !f.folder_exists(dir()); }},
        {"open_records", Op::Open, [&](FileSystem& f) { return !f.open_records(at("new.fil")); }},
        {"open_bytes", Op::Open,
         [&](FileSystem& f) { return !f.open_bytes(at("a.mek"), OpenMode::ReadWrite); }},
        {"OpenFile", Op::Open,
         [&](FileSystem& f) { return f.OpenFile(at("a.mek"), OpenMode::ReadOnly) == kNoHandle; }},
        {"rename", Op::Rename, [&](FileSystem& f) { return !f.rename(at("a.mek"), at("b.mek")); }},
        {"remove", Op::Remove, [&](FileSystem& f) { return !f.remove(at("a.mek")); }},
        {"remove_matching", Op::Remove,
         [&](FileSystem& f) { return !f.remove_matching(dir(), "*"); }},
        {"write_bytes", Op::Write,
         [&](FileSystem& f) {
             // The handle comes from the real file system, so the double sees just the call under
             // test. It is closed there as well, because the open count is checked after each row.
             const auto h = real.open_bytes(at("a.mek"), OpenMode::ReadWrite);
             // Had the write been forwarded, the X would show in the content check below.
             const std::uint8_t x[] = {'X'};
             return !f.write_bytes(*h, 1, x) && real.CloseHandle(*h);
         }},
        {"write_record", Op::Write,
         [&](FileSystem& f) {
             const auto h = real.open_records(at("a.fil"));
             // A record of zeros differs from the 'n' bytes in the file, so a forwarded write
             // would be noticed.
             const std::array<std::uint8_t, kRecordLength> rec{};
             return !f.write_record(*h, 1, rec) && real.CloseHandle(*h);
         }},
        {"read_byte", Op::Read,
         [&](FileSystem& f) {
             const auto h = real.open_bytes(at("a.mek"), OpenMode::ReadOnly);
             return !f.read_byte(*h, 1) && real.CloseHandle(*h);
         }},
        {"GetFileSize", Op::Read,
         [&](FileSystem& f) {
             const Handle h = real.OpenFile(at("a.mek"), OpenMode::ReadOnly);
             return f.GetFileSize(h) == -1 && real.CloseHandle(h);
         }},
        {"_lread", Op::Read,
         [&](FileSystem& f) {
             const Handle h = real.OpenFile(at("a.mek"), OpenMode::ReadOnly);
             std::array<std::uint8_t, 4> buf{};
             return f._lread(h, buf) == -1 && real.CloseHandle(h);
         }},
        {"CloseHandle", Op::Close,
         [&](FileSystem& f) {
             const Handle h = real.OpenFile(at("a.mek"), OpenMode::ReadOnly);
             // The second close succeeds only if the handle is still open, which proves that the
             // failed close never reached the real file system.
             return !f.CloseHandle(h) && real.CloseHandle(h);
         }},
    };
    for (const auto& r : rows) {
        // A fresh double for each row starts its counters at zero, so exactly one call of the kind
        // is expected, and no failure chosen for an earlier row lingers.
        FaultyFileSystem faulty(real);
        faulty.fail_all(r.op);
        EXPECT_TRUE(r.failed(faulty)) << r.name;
        EXPECT_EQ(faulty.calls(r.op), 1) << r.name;
        EXPECT_EQ(names(), (Names{"a.fil", "a.mek"})) << r.name;
        EXPECT_EQ(content("a.mek"), "mech") << r.name;
        EXPECT_EQ(content("a.fil"), std::string(1000, 'n')) << r.name;
        // A row that skipped its close, because the call before it in the && chain didn't fail,
        // would leave a handle open and be caught here too.
        EXPECT_EQ(real.open_count(), 0) << r.name;
    }
}

TEST_F(FaultyFileSystemTest, AFailureCarriesTheChosenCause) {
    put("a.mek", "mech");
    const auto full = std::make_error_code(std::errc::no_space_on_device);
    const auto refused = std::make_error_code(std::errc::permission_denied);
    // Three ways of choosing are mixed, by number, by name and by kind, to show that each keeps
    // its own cause.
    fs.fail_nth(Op::Rename, 1, full);
    fs.fail_on(Op::Open, "a.mek", refused);
    fs.fail_all(Op::Remove);
    EXPECT_EQ(fs.rename(at("a.mek"), at("b.mek")).error(), full);
    EXPECT_EQ(fs.open_bytes(at("a.mek"), OpenMode::ReadOnly).error(), refused);
    // OpenFile can only return kNoHandle, so its cause has to be asked for separately.
    EXPECT_EQ(fs.OpenFile(at("a.mek"), OpenMode::ReadOnly), kNoHandle);
    EXPECT_EQ(fs.GetLastError(), refused);
    EXPECT_EQ(fs.remove(at("a.mek")).error(), std::make_error_code(std::errc::io_error))
        << "an I/O error unless told otherwise";
    EXPECT_EQ(names(), (Names{"a.mek"}));

    fs.clear_failures();
    // Until this call the stored cause is still the refusal from above. Getting a different code
    // back shows that a real failure replaces it with the inner file system's own.
    EXPECT_EQ(fs.OpenFile(at("gone.mek"), OpenMode::ReadOnly), kNoHandle);
    EXPECT_EQ(fs.GetLastError(), std::make_error_code(std::errc::no_such_file_or_directory))
        << "a real failure's own cause";
}

TEST_F(FaultyFileSystemTest, ForwardsWhatIsNotChosenToFail) {
    put("a.mek", "mech");
    const Handle h = fs.OpenFile(at("a.mek"), OpenMode::ReadOnly);
    ASSERT_NE(h, kNoHandle);
    // The size of "mech" is 4 bytes. The query counts as the single Read below.
    EXPECT_EQ(fs.GetFileSize(h), 4);
    EXPECT_TRUE(fs.CloseHandle(h));
    EXPECT_EQ(fs.list_files(dir(), "*.mek"), (Names{"a.mek"}));
    // The folder calls are passed on without being counted.
    EXPECT_EQ(fs.program_folder(), real.program_folder());
    EXPECT_EQ(fs.calls(Op::Open), 1);
    EXPECT_EQ(fs.calls(Op::Read), 1);
    EXPECT_EQ(fs.calls(Op::Close), 1);
    EXPECT_EQ(fs.calls(Op::List), 1);
}

}  // namespace
}  // namespace qvn::files
