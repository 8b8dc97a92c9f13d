/*
 * Saves and loads settings in a real temporary folder and checks the results both through a fresh
 * Settings and in the raw bytes. The offsets used rest on a layout of twelve 1000-byte records,
 * the first for the folder text and the others for integers. Tests either write a file through
 * savesettings or plant one by hand, then cut, damage or reload it. For failures the real file
 * system is wrapped in a faulty one, while the checks look at the disk directly, so that the
 * injected fault can't colour what they see.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"

namespace qvn::app {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        // The process id keeps parallel runs apart and the test name keeps the tests of one
        // process apart. The test info is already set while a fixture is being constructed.
        folder = fs::temp_directory_path() /
                 ("qvn-settings-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    ~SettingsTest() override { fs::remove_all(folder); }

    // Goes round getsettings to see the file as it lies on disk. A missing file gives an empty
    // vector, so a comparison fails instead of throwing.
    std::vector<std::uint8_t> bytes() const {
        std::ifstream in(folder / kSettingsFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Opening for output truncates, so nothing of a longer earlier file survives. The stream
    // closes on return, and the next reader sees all the bytes.
    void write_bytes(const std::vector<std::uint8_t>& b) const {
        std::ofstream out(folder / kSettingsFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    files::PosixFileSystem posix;
    fs::path folder;
};

TEST_F(SettingsTest, AFirstRunCreatesAnEmptyFileAndReadsNoValues) {
    Settings s;
    ASSERT_TRUE(getsettings(posix, folder, s, SettingsRead::All));
    EXPECT_TRUE(fs::exists(folder / kSettingsFileName));
    // The reading alone made the file, at length zero, so every record lies beyond its end and has
    // no value.
    EXPECT_EQ(fs::file_size(folder / kSettingsFileName), 0u);
    EXPECT_EQ(s.mekfolder, "");
    EXPECT_FALSE(s.scaninterval.has_value());
    EXPECT_FALSE(s.resetenemy.has_value());
}

TEST_F(SettingsTest, FailingOrStoppedAtAnyCallASaveLeavesTheOldFileOrTheNewWhole) {
    Settings old;
    old.mekfolder = "/old";
    old.savedonce = 1;
    ASSERT_TRUE(savesettings(posix, folder, old));
    const std::vector<std::uint8_t> before = bytes();
    Settings now;
    now.mekfolder = "/new";
    now.maxlrm = 12;
    // No fault is set here: this run counts the calls of one complete save, which bounds the loop
    // below, and leaves the new file as the second permitted outcome.
    files::FaultyFileSystem counting(posix);
    ASSERT_TRUE(savesettings(counting, folder, now));
    const std::vector<std::uint8_t> after = bytes();
    const int calls = counting.calls();
    for (const bool stop : {false, true}) {
        for (int n = 1; n <= calls; ++n) {
            // Each round must start from the old file. Otherwise a save that got through in an
            // earlier round would leave the new one, and a later round that changed nothing would
            // pass for the wrong reason.
            write_bytes(before);
            files::FaultyFileSystem faulty(posix);
            if (stop) {
                faulty.stop_at(n);
            } else {
                faulty.fail_call(n);
            }
            // The result is ignored because it may differ with n; what counts is the content left
            // behind.
            savesettings(faulty, folder, now);
            const std::vector<std::uint8_t> left = bytes();
            // Whole files are compared, so a mixture of old and new records matches neither.
            EXPECT_TRUE(left == before || left == after)
                << (stop ? "stopped at call " : "call failing: ") << n;
            // Reads through the plain file system, as a later start would. Whatever a stopped save
            // left in the folder must not hinder it.
            Settings read;
            EXPECT_TRUE(getsettings(posix, folder, read, SettingsRead::All)) << n;
            EXPECT_TRUE(read.mekfolder == "/old" || read.mekfolder == "/new") << n;
        }
    }
}

TEST_F(SettingsTest, EveryRecordIsWrittenByteForByte) {
    Settings s;
    s.mekfolder = "/";
    s.scaninterval = 4;
    s.savedonce = 1;
    s.maxlrm = -2;
    ASSERT_TRUE(savesettings(posix, folder, s));
    const std::vector<std::uint8_t> b = bytes();
    ASSERT_EQ(b.size(), 12000u);
    // Record r starts at (r - 1) * 1000. The text record opens with its length, an integer record
    // with the tag 2, and a record without a value with 0. Numbers are 16 bits, low byte first: -2
    // is 0xFFFE and so stands as FE FF.
    const struct {
        const char* name;
        std::size_t at;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        {"the folder text", 0, {0x01, 0x00, '/'}},
        {"an integer", 1000, {0x02, 0x00, 0x04, 0x00}},
        {"no value", 2000, {0x00, 0x00}},
        {"a negative integer", 3000, {0x02, 0x00, 0xFE, 0xFF}},
        {"closed once", 10000, {0x02, 0x00, 0x01, 0x00}},
        {"a box never clicked", 11000, {0x00, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            std::vector<std::uint8_t>(b.begin() + static_cast<long>(c.at),
                                      b.begin() + static_cast<long>(c.at + c.expected.size())),
            c.expected)
            << c.name;
    }
}

TEST_F(SettingsTest, ValuesComeBackAndRecordsBeyondTheEndReadAsNoValue) {
    Settings s;
    s.mekfolder = "/games/mek";
    s.scaninterval = 60;
    s.alertstep = 5;
    s.resetenemy = 1;
    ASSERT_TRUE(savesettings(posix, folder, s));
    // The four bytes kept of record 3 are its tag and its value, so alertstep must still come back
    // as 5 although the record is cut short. The record of resetenemy starts at 11000 and is gone.
    fs::resize_file(folder / kSettingsFileName, 2004);  // ends inside record 3

    Settings read;
    ASSERT_TRUE(getsettings(posix, folder, read, SettingsRead::All));
    EXPECT_EQ(read.mekfolder, "/games/mek");
    EXPECT_EQ(read.scaninterval, Setting{60});
    EXPECT_EQ(read.alertstep, Setting{5});
    EXPECT_FALSE(read.resetenemy.has_value());
}

TEST_F(SettingsTest, DamagedRecordsReadAsTheEmptyTextOrNoValue) {
    std::vector<std::uint8_t> b(3000, 0);
    b[0] = 0xE7;  // a length of 999: one more than the record holds
    b[1] = 0x03;
    // The 9 behind the tag would show up in scaninterval if the tag were not checked.
    b[1000] = 5;  // an unknown tag
    b[1002] = 9;
    // A sound record after two damaged ones: each record is judged by itself, so 7 must still
    // arrive.
    b[2000] = 2;
    b[2002] = 7;
    write_bytes(b);
    Settings s;
    ASSERT_TRUE(getsettings(posix, folder, s, SettingsRead::All));
    EXPECT_EQ(s.mekfolder, "");
    EXPECT_FALSE(s.scaninterval.has_value());
    EXPECT_EQ(s.alertstep, Setting{7});
}

TEST_F(SettingsTest, AFolderOf998BytesFillsTheTextRecordExactly) {
    Settings s;
    // The slash and 997 letters make 998 bytes, which with the two length bytes fill the 1000 of
    // the record.
    s.mekfolder = "/" + std::string(997, 'm');
    ASSERT_TRUE(savesettings(posix, folder, s));
    Settings read;
    ASSERT_TRUE(getsettings(posix, folder, read, SettingsRead::All));
    EXPECT_EQ(read.mekfolder, s.mekfolder);
    EXPECT_EQ(bytes()[1000], 0);  // record 2 (no value) starts right after
}

TEST_F(SettingsTest, TheScanSettingsReadKeepsTheFolderAndTheResetSwitchInMemory) {
    Settings stored;
    stored.mekfolder = "/old";
    stored.scaninterval = 3;
    ASSERT_TRUE(savesettings(posix, folder, stored));

    Settings s;
    // Both values differ from the stored ones, where the folder is "/old" and resetenemy has no
    // value, so a read that touched either would be noticed.
    s.mekfolder = "/new";
    s.resetenemy = 1;
    ASSERT_TRUE(getsettings(posix, folder, s, SettingsRead::ScanOnly));
    EXPECT_EQ(s.mekfolder, "/new");
    EXPECT_EQ(s.resetenemy, Setting{1});
    EXPECT_EQ(s.scaninterval, Setting{3});
}

TEST_F(SettingsTest, AFileThatCannotBeOpenedLeavesTheSettingsAsTheyWere) {
    test_support::FaultyFileSystem faulty(posix);
    faulty.fail_all(test_support::FaultyFileSystem::Op::Open);
    Settings s;
    s.mekfolder = "/kept";
    EXPECT_FALSE(getsettings(faulty, folder, s, SettingsRead::All));
    EXPECT_FALSE(savesettings(faulty, folder, s));
    EXPECT_EQ(s.mekfolder, "/kept");
    // Neither the refused read nor the refused save may leave a file behind.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(SettingsTest, ASaveThatFailsAnywhereLeavesTheOldFileWhole) {
    using Op = files::FaultyFileSystem::Op;
    Settings old;
    old.mekfolder = "/old";
    old.savedonce = 1;
    ASSERT_TRUE(savesettings(posix, folder, old));
    const std::vector<std::uint8_t> before = bytes();
    // Twelve writes go into a save, one for each record, so the first and the twelfth mark both
    // ends of the writing. The rename comes last, when the new file is already complete.
    const struct {
        const char* name;
        Op op;
        int nth;  // counted from the save's first call of op
    } cases[] = {
        {"the new file not opening", Op::Open, 1},
        {"the first record not written, the disk full", Op::Write, 1},
        {"the last record not written", Op::Write, 12},
        {"the new file not closing", Op::Close, 1},
        {"the new file not taking the old one's place", Op::Rename, 1},
    };
    for (const auto& c : cases) {
        files::FaultyFileSystem faulty(posix);
        faulty.fail_nth(c.op, c.nth);
        Settings s;
        s.mekfolder = "/new";
        EXPECT_FALSE(savesettings(faulty, folder, s)) << c.name;
        EXPECT_EQ(bytes(), before) << c.name;
        // One entry means that the partly written new file was removed as well.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << c.name << ": nothing left beside the settings file";
    }
    // An ordinary save must work after all these failures, so none of them left anything that
    // blocks the next one.
    Settings s;
    s.mekfolder = "/new";
    ASSERT_TRUE(savesettings(posix, folder, s));
    EXPECT_EQ(bytes().size(), 12000u);
    ASSERT_TRUE(getsettings(posix, folder, s, SettingsRead::All));
    EXPECT_EQ(s.mekfolder, "/new");
}

TEST_F(SettingsTest, TheFileLivesBesideTheProgramUnlessItCannotBeMadeThere) {
    const fs::path program = folder / "program";
    const fs::path config = folder / "config";
    fs::create_directories(program);
    fs::create_directories(config);
    struct Row {
        const char* name;
        bool program_folder_refuses;
        fs::path expected;
    };
    const Row rows[] = {
        {"a program folder that takes the file keeps it", false, program},
        {"an installed program's folder sends it to the configuration folder", true, config},
    };
    for (const Row& row : rows) {
        // The save of the row before leaves a file in its folder, which would upset the check for
        // the other folder. Removing a file that isn't there is no error.
        fs::remove(program / kSettingsFileName);
        fs::remove(config / kSettingsFileName);
        files::FaultyFileSystem faulty(posix);
        if (row.program_folder_refuses) {
            // Only opens of this one path are refused, so the configuration folder stays usable
            // through the same faulty file system.
            faulty.fail_on(files::FaultyFileSystem::Op::Open,
                           (program / kSettingsFileName).string());
        }
        const std::string chosen = settings_folder(faulty, program.string(), config.string());
        EXPECT_EQ(chosen, row.expected.string()) << row.name;
        Settings s;
        s.mekfolder = "/games/mek";
        // Saving through the same faulty file system proves that the chosen folder really takes
        // the file under these conditions.
        EXPECT_TRUE(savesettings(faulty, chosen, s)) << row.name;
        EXPECT_EQ(fs::file_size(row.expected / kSettingsFileName), 12000u) << row.name;
        const fs::path other = row.expected == program ? config : program;
        // Choosing a folder must not leave a trial file in the one not chosen.
        EXPECT_FALSE(fs::exists(other / kSettingsFileName)) << row.name;
    }
}

}  // namespace
}  // namespace qvn::app
