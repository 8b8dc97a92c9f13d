// Tests of the POSIX file services on a temporary folder per test.
#include "files/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "files/path.h"
#include "test_support/test_folder.h"
#include "toolkit/ascii.h"

namespace qvn::files {
namespace {

using Names = std::vector<std::string>;

// Two error_codes are equal only when both number and category agree, and this one is in the
// generic category. A PosixFileSystem failure carrying the right errno in another category would
// therefore fail these comparisons.
std::error_code code(std::errc e) {
    return std::make_error_code(e);
}
// A default error_code, value 0 in the system category. The rename table compares it with the
// error() of a success, so a success has to carry a default code too.
const std::error_code kOk;

// Every test runs twice: with the kernel's no-replace rename, and with the fallback that
// file systems without it get.
class PosixFileSystemTest : public test_support::TempFolderTest,
                            public ::testing::WithParamInterface<NoReplaceRename> {
protected:
    // Uses lstat, so a link would give its own inode and not that of its target. A name that can't
    // be looked up gives 0.
    ino_t inode(const std::string& name) const {
        struct stat st {};
        return ::lstat(at(name).c_str(), &st) == 0 ? st.st_ino : 0;
    }

    // Built anew for each test, so no held names or open handles pass from one test to the next,
    // and handle numbers start from 1 again.
    PosixFileSystem fs{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(RenameWays, PosixFileSystemTest,
                         ::testing::Values(NoReplaceRename::Kernel, NoReplaceRename::LinkFallback),
                         [](const ::testing::TestParamInfo<NoReplaceRename>& way) {
                             // The returned text ends the test's name, where googletest accepts
                             // only letters, digits and underscores and wants each value's text to
                             // be different.
                             return way.param == NoReplaceRename::Kernel ? "Kernel"
                                                                         : "LinkFallback";
                         });

TEST_P(PosixFileSystemTest, ListsFilesMatchingThePattern) {
    for (const char* f :
         {"nva00usr.mek", "nva01usr.mek", "drw00usr.mek", "nva00plr.mek", "nva00usr.fil",
          "nva100usr.mek", "nva3usr.mek", "nva03usr.xxx", "NVA02USR.MEK", "readme"}) {
        put(f);
    }
    make_folder("nva04usr.mek");  // a folder is never an entry, whatever its name

    struct Row {
        const char* pattern;
        Names expected;
    };
    // Expected names stand in the order list_files must give. The "*.*" row also expects "readme",
    // which has no dot: the pattern means every file here, where a plain fnmatch would demand the
    // dot. The last row matches nothing.
    const Row rows[] = {
        {"?????usr.mek", {"drw00usr.mek", "nva00usr.mek", "nva01usr.mek", "NVA02USR.MEK"}},
        {"?????plr.mek", {"nva00plr.mek"}},
        {"nva??usr.mek", {"nva00usr.mek", "nva01usr.mek", "NVA02USR.MEK"}},
        {"NVA??USR.MEK", {"nva00usr.mek", "nva01usr.mek", "NVA02USR.MEK"}},
        {"*plr.mek", {"nva00plr.mek"}},
        {"nva00usr.fil", {"nva00usr.fil"}},
        {"*.*",
         {"drw00usr.mek", "nva00plr.mek", "nva00usr.fil", "nva00usr.mek", "nva01usr.mek",
          "NVA02USR.MEK", "nva03usr.xxx", "nva100usr.mek", "nva3usr.mek", "readme"}},
        {"whm??usr.mek", {}},
    };
    for (const auto& r : rows) {
        const auto got = fs.list_files(dir(), r.pattern);
        // A pattern without matches still gives a list, an empty one; having no value is kept for
        // a folder that can't be read.
        ASSERT_TRUE(got.has_value()) << r.pattern;
        EXPECT_EQ(*got, r.expected) << r.pattern;
    }
}

TEST_P(PosixFileSystemTest, OrdersNamesIgnoringCaseAndStaysStable) {
    // Made out of order, so the sorting has to come from list_files. "A.mek" and "a.mek" are equal
    // once folded, and the tie goes to the smaller byte, 'A'. '_' (0x5F) comes before 'a' (0x61),
    // so the folding must be to lower case; folded to upper, it would follow the letters.
    for (const char* f : {"b.mek", "a.mek", "C.mek", "A.mek", "_.mek"})
        put(f);
    // By byte '_' lies between upper and lower case; with case folded it comes first.
    EXPECT_EQ(fs.list_files(dir(), "*"), (Names{"_.mek", "A.mek", "a.mek", "b.mek", "C.mek"}));
}

TEST_P(PosixFileSystemTest, FollowsLinksToFilesOnly) {
    put("real.mek");
    make_folder("sub");
    std::filesystem::create_symlink(at("real.mek"), at("link.mek"));
    std::filesystem::create_symlink(at("gone.mek"), at("dangling.mek"));
    std::filesystem::create_symlink(at("sub"), at("folder.mek"));
    // A link counts as what it leads to. "folder.mek" matches the pattern but leads to a folder,
    // so it is listed by list_folders below; "dangling.mek" leads nowhere and is in neither list.
    EXPECT_EQ(fs.list_files(dir(), "*.mek"), (Names{"link.mek", "real.mek"}));
    EXPECT_EQ(fs.list_folders(dir()), (Names{"folder.mek", "sub"}));
}

TEST_P(PosixFileSystemTest, ListsFoldersInOrderWithoutFiles) {
    for (const char* f : {"beta", "Alpha", "gamma"})
        make_folder(f);
    put("file.mek");
    EXPECT_EQ(fs.list_folders(dir()), (Names{"Alpha", "beta", "gamma"}));
    EXPECT_TRUE(fs.folder_exists(dir()));
    EXPECT_FALSE(fs.folder_exists(at("file.mek")));
    EXPECT_FALSE(fs.folder_exists(at("missing")));
}

TEST_P(PosixFileSystemTest, AFolderThatCannotBeReadGivesNoList) {
    put("file.mek");
    // The second path exists but is a file. It must fail like the missing one and not pass for an
    // empty folder.
    for (const std::string& folder : {at("missing"), at("file.mek"), std::string()}) {
        EXPECT_EQ(fs.list_files(folder, "*"), std::nullopt) << folder;
        EXPECT_EQ(fs.list_folders(folder), std::nullopt) << folder;
    }
}

TEST_P(PosixFileSystemTest, ADoubledSeparatorAfterTheRootNamesTheSameFile) {
    put("nva03usr.mek", "mech");
    // dir() is absolute, so "/" + dir() doubles the separator right after the root.
    const std::string doubled = "/" + dir();
    EXPECT_EQ(fs.list_files(doubled, "*.mek"), (Names{"nva03usr.mek"}));
    const Handle h = fs.OpenFile(path_join(doubled, "nva03usr.mek"), OpenMode::ReadOnly);
    ASSERT_NE(h, kNoHandle);
    EXPECT_EQ(fs.GetFileSize(h), 4);
    EXPECT_TRUE(fs.CloseHandle(h));
    // Both paths name one file in two spellings, so this has to count as a rename to its own name.
    // Taken as two different names, it would be refused because the target exists.
    EXPECT_TRUE(fs.rename(path_join(doubled, "nva03usr.mek"), at("nva03usr.mek")));
    // A real rename under the doubled spelling, which checks that the names held for the folder
    // serve both ways of writing its path.
    EXPECT_TRUE(fs.rename(path_join(doubled, "nva03usr.mek"), path_join(doubled, "x.mek")));
    EXPECT_EQ(names(), (Names{"x.mek"}));
}

TEST_P(PosixFileSystemTest, RenameNeverReplacesAndRefusesATakenName) {
    struct Row {
        const char* name;
        Names files;  // each holds its own name as content
        const char* from;
        const char* to;
        std::error_code error;
        Names after;
    };
    const auto taken = code(std::errc::file_exists);
    const auto missing = code(std::errc::no_such_file_or_directory);
    // A missing source outranks a taken target: the third row expects no_such_file_or_directory
    // although "b.mek" exists. A change of case alone is allowed for the file's own name, but not
    // when another file already has that spelling.
    const Row rows[] = {
        {"plain", {"a.mek"}, "a.mek", "b.mek", kOk, {"b.mek"}},
        {"source missing", {"b.mek"}, "a.mek", "c.mek", missing, {"b.mek"}},
        {"source missing, new name taken", {"b.mek"}, "a.mek", "b.mek", missing, {"b.mek"}},
        {"taken", {"a.mek", "b.mek"}, "a.mek", "b.mek", taken, {"a.mek", "b.mek"}},
        {"taken in another case", {"B.MEK", "a.mek"}, "a.mek", "b.mek", taken, {"B.MEK", "a.mek"}},
        {"own name", {"a.mek"}, "a.mek", "a.mek", kOk, {"a.mek"}},
        {"own name, file missing", {"b.mek"}, "a.mek", "a.mek", missing, {"b.mek"}},
        {"case only", {"a.mek"}, "a.mek", "A.MEK", kOk, {"A.MEK"}},
        {"case only, other spelling taken",
         {"A.MEK", "a.mek"},
         "a.mek",
         "A.mek",
         taken,
         {"A.MEK", "a.mek"}},
    };
    int n = 0;
    for (const auto& r : rows) {
        // The rows would disturb each other in one folder, since a name left by one could be taken
        // for the next. The trailing slash lets sub be put straight before a file name.
        const std::string sub = "row" + std::to_string(n++) + "/";  // a folder of its own
        make_folder(sub);
        for (const auto& f : r.files)
            put(sub + f, f);
        EXPECT_EQ(fs.rename(at(sub + r.from), at(sub + r.to)).error(), r.error) << r.name;
        // The names in after stand in byte order, capitals first ("B.MEK" before "a.mek"), unlike
        // the case-folded order of list_files.
        EXPECT_EQ(names(sub), r.after) << r.name;
        // Every file kept its own content: nothing was replaced.
        for (const auto& f : r.files) {
            // A renamed file is gone from its old name, so only names still present are compared;
            // its content is checked under the new name below.
            if (exists(sub + f)) {
                EXPECT_EQ(content(sub + f), f) << r.name << ": " << f;
            }
        }
        // Each file holds its first name as text, so after "a.mek" becomes "b.mek" the file
        // "b.mek" must read "a.mek". The std::string makes this a comparison of text and not of
        // two pointers.
        if (!r.error && std::string(r.from) != r.to) {
            EXPECT_EQ(content(sub + r.to), r.from) << r.name;
        }
    }
}

// The names of a folder are held between renames; what another program does to the
// folder in between is seen all the same.
TEST_P(PosixFileSystemTest, RenamesSeeWhatAnotherProgramDidToTheFolderMeanwhile) {
    put("a.mek", "a");
    put("x.mek", "x");
    // This first rename makes the object learn the folder's names, "x.mek" among them. The changes
    // that follow are made behind its back.
    ASSERT_TRUE(fs.rename(at("a.mek"), at("b.mek")));

    put("C.MEK", "another program's");
    // On a case-sensitive file system the kernel would let "c.mek" stand beside "C.MEK", so only a
    // fresh look at the folder's names can refuse this.
    EXPECT_EQ(fs.rename(at("b.mek"), at("c.mek")).error(), code(std::errc::file_exists))
        << "made in another letter case";
    put("d.mek", "another program's");
    EXPECT_EQ(fs.rename(at("b.mek"), at("d.mek")).error(), code(std::errc::file_exists));
    std::filesystem::remove(at("x.mek"));
    // If the names held from the first rename were still trusted, the removed "x.mek" would block
    // "X.MEK".
    EXPECT_EQ(fs.rename(at("b.mek"), at("X.MEK")).error(), kOk) << "a name another program freed";

    EXPECT_EQ(names(), (Names{"C.MEK", "X.MEK", "d.mek"}));
    EXPECT_EQ(content("C.MEK"), "another program's");
    EXPECT_EQ(content("d.mek"), "another program's");
    EXPECT_EQ(content("X.MEK"), "a");
}

// Within a run the folder is asked once; the renames' own results and the next run see what
// another program did to it meanwhile, and nothing is ever replaced.
TEST_P(PosixFileSystemTest, ARunOfRenamesSeesWhatAnotherProgramDidByItsResultsAndAfterIt) {
    put("a.mek", "a");
    put("x.mek", "x");
    make_folder("g.mek");
    {
        // The run lasts until the closing brace. The block's end matters: the rename after it must
        // look at the folder afresh.
        const RenameRun run(fs);
        ASSERT_TRUE(fs.rename(at("a.mek"), at("b.mek")));
        EXPECT_EQ(fs.rename(at("g.mek"), at("h.mek")).error(), code(std::errc::is_a_directory));

        put("d.mek", "another program's");
        // "d.mek" appeared after the run's first rename. The name is spelled exactly alike, so the
        // no-replace rename itself can refuse it, whatever names are held.
        EXPECT_EQ(fs.rename(at("b.mek"), at("d.mek")).error(), code(std::errc::file_exists));
        make_folder("F.MEK");
        put("E.MEK", "another program's");
        // "F.MEK" was made only after the refusal for "d.mek", so the new reading has to take
        // place at this rename and not at the moment of that refusal. A folder blocks a name just
        // as a file does.
        EXPECT_EQ(fs.rename(at("b.mek"), at("f.mek")).error(), code(std::errc::file_exists))
            << "seen in the reading that the refusal above called for";
        EXPECT_EQ(fs.rename(at("b.mek"), at("e.mek")).error(), code(std::errc::file_exists));

        std::filesystem::remove(at("x.mek"));
        // The source was removed by the other program, and the rename reports that. Its name must
        // count as free from then on, which the rename to "X.MEK" checks.
        EXPECT_EQ(fs.rename(at("x.mek"), at("y.mek")).error(),
                  code(std::errc::no_such_file_or_directory));
        EXPECT_TRUE(fs.rename(at("b.mek"), at("X.MEK"))) << "a name another program freed";
        // Made as the last step of the run, so that no rename inside the run has a chance to
        // notice it.
        put("C.MEK", "another program's");
    }
    EXPECT_EQ(fs.rename(at("X.MEK"), at("c.mek")).error(), code(std::errc::file_exists))
        << "made in another letter case during the run";
    EXPECT_EQ(names(), (Names{"C.MEK", "E.MEK", "F.MEK", "X.MEK", "d.mek", "g.mek"}));
    for (const char* other : {"C.MEK", "d.mek", "E.MEK"})
        EXPECT_EQ(content(other), "another program's") << other;
    EXPECT_EQ(content("X.MEK"), "a");
}

TEST_P(PosixFileSystemTest, ARunOfRenamesKeepsTheFolderStraight) {
    // Each rename frees the name the next one takes, as the renumbering does.
    for (const char* f : {"nva01usr.mek", "nva02usr.mek", "NVA03USR.MEK"})
        put(f, f);
    // No RenameRun is opened here. The held names must follow each rename by themselves:
    // "nva01usr.mek" becomes free here and is taken by the next line.
    EXPECT_TRUE(fs.rename(at("nva01usr.mek"), at("nva00usr.mek")));
    EXPECT_TRUE(fs.rename(at("nva02usr.mek"), at("nva01usr.mek")));
    // Refused because the first rename took "nva00usr.mek". The refusal must leave the source
    // known under its old name, since the next line renames it again.
    EXPECT_EQ(fs.rename(at("NVA03USR.MEK"), at("nva00usr.mek")).error(),
              code(std::errc::file_exists));
    EXPECT_TRUE(fs.rename(at("NVA03USR.MEK"), at("nva02usr.mek")));
    EXPECT_TRUE(fs.rename(at("nva02usr.mek"), at("Nva02usr.mek"))) << "its own, in another case";
    EXPECT_EQ(names(), (Names{"Nva02usr.mek", "nva00usr.mek", "nva01usr.mek"}));
    // The file went from "NVA03USR.MEK" to "nva02usr.mek" to "Nva02usr.mek" and still holds the
    // text of its first name.
    EXPECT_EQ(content("Nva02usr.mek"), "NVA03USR.MEK");
}

TEST_P(PosixFileSystemTest, RenameToItsOwnNameLeavesTheFileAsItIs) {
    put("a.mek", "mech");
    // An unchanged inode shows that the same file is still there and not a copy made under the
    // same name.
    const ino_t before = inode("a.mek");
    EXPECT_TRUE(fs.rename(at("a.mek"), at("a.mek")));
    // The two paths differ as text but name the same file, so comparing the strings alone would
    // not recognise its own name.
    EXPECT_TRUE(fs.rename(at("a.mek"), dir() + "//a.mek"));
    EXPECT_EQ(inode("a.mek"), before);
    EXPECT_EQ(content("a.mek"), "mech");
}

TEST_P(PosixFileSystemTest, OnlyFilesAreRenamedAndTheirKindIsTold) {
    make_folder("nva05plr.mek");
    ASSERT_EQ(::mkfifo(at("nva06plr.mek").c_str(), 0600), 0);
    put("nva07plr.mek", "mech");
    // A folder and a pipe are both refused even though the new names are free, and both keep their
    // old names.
    EXPECT_FALSE(fs.rename(at("nva05plr.mek"), at("nva99usr.mek")));
    EXPECT_FALSE(fs.rename(at("nva06plr.mek"), at("nva98usr.mek")));
    EXPECT_EQ(names(), (Names{"nva05plr.mek", "nva06plr.mek", "nva07plr.mek"}));
    EXPECT_EQ(fs.file_kind(at("nva05plr.mek")), FileKind::Folder);
    EXPECT_EQ(fs.file_kind(at("nva06plr.mek")), FileKind::Other);
    EXPECT_EQ(fs.file_kind(at("nva07plr.mek")), FileKind::File);
    EXPECT_EQ(fs.file_kind(at("nva08plr.mek")), FileKind::Missing);
}

TEST_P(PosixFileSystemTest, RenameIntoAMissingFolderFailsAndChangesNothing) {
    put("a.mek", "mech");
    // The target folder isn't created on the way, and the source must still be there after the
    // failure.
    EXPECT_FALSE(fs.rename(at("a.mek"), at("missing/a.mek")));
    EXPECT_EQ(names(), (Names{"a.mek"}));
}

TEST_P(PosixFileSystemTest, RemovesByNameAndByPattern) {
    for (const char* f : {"nva00plr.mek", "DRW01PLR.MEK", "nva00usr.mek", "nva00plr.fil"})
        put(f);
    make_folder("sub.plr.mek");

    // Case is folded, so "DRW01PLR.MEK" goes too. "sub.plr.mek" also fits the pattern but is a
    // folder and stays.
    EXPECT_TRUE(fs.remove_matching(dir(), "*plr.mek"));
    EXPECT_EQ(names(), (Names{"nva00plr.fil", "nva00usr.mek", "sub.plr.mek"}));
    // Removing nothing is a failure, not an empty success. The folder that still fits the pattern
    // doesn't count as a match.
    EXPECT_FALSE(fs.remove_matching(dir(), "*plr.mek")) << "nothing matches any more";
    EXPECT_FALSE(fs.remove_matching(at("missing"), "*"));

    EXPECT_TRUE(fs.remove(at("nva00usr.mek")));
    EXPECT_FALSE(fs.remove(at("nva00usr.mek"))) << "already gone";
    EXPECT_FALSE(fs.remove(at("sub.plr.mek"))) << "a folder is no file";
    EXPECT_EQ(names(), (Names{"nva00plr.fil", "sub.plr.mek"}));
}

TEST_P(PosixFileSystemTest, RecordFilesAreCreatedEmptyAndReadZerosBeyondTheEnd) {
    // Unlike open_bytes, open_records makes the file when it is missing, with no bytes in it.
    const auto h = fs.open_records(at("notes.fil"));
    ASSERT_TRUE(h.has_value());
    EXPECT_NE(*h, kNoHandle);
    EXPECT_EQ(content("notes.fil"), "");

    std::array<std::uint8_t, kRecordLength> rec;
    // Filled with a nonzero byte first, so the zeros expected below can only come from read_record
    // overwriting the whole buffer.
    rec.fill(0xEE);
    EXPECT_TRUE(fs.read_record(*h, 1, rec));
    EXPECT_EQ(rec, (std::array<std::uint8_t, kRecordLength>{})) << "an empty file reads zeros";

    std::array<std::uint8_t, kRecordLength> three{};
    three.fill('3');
    // Records count from 1 and are 1000 bytes long, so record 3 starts at (3 - 1) * 1000 = 2000.
    // Records 1 and 2 were never written and must read as zeros, which gives the 3000 bytes
    // checked below.
    EXPECT_TRUE(fs.write_record(*h, 3, three));
    const auto file = content("notes.fil");
    ASSERT_EQ(file->size(), 3 * kRecordLength);
    EXPECT_EQ(file->substr(0, 2000), std::string(2000, '\0'));
    EXPECT_EQ(file->substr(2000), std::string(1000, '3'));

    EXPECT_TRUE(fs.read_record(*h, 3, rec));
    EXPECT_EQ(rec, three);
    // Record 0 would start before the file, at -1000, so reading and writing both refuse it.
    EXPECT_FALSE(fs.read_record(*h, 0, rec));
    EXPECT_FALSE(fs.write_record(*h, 0, three));
    EXPECT_TRUE(fs.CloseHandle(*h));
    EXPECT_FALSE(fs.read_record(*h, 1, rec)) << "closed";
}

TEST_P(PosixFileSystemTest, ARecordPartlyBeyondTheEndReadsZerosThere) {
    put("QVN.fil", std::string(1000, 'a') + std::string(500, 'b'));
    const auto h = fs.open_records(at("QVN.fil"));
    ASSERT_TRUE(h.has_value());
    std::array<std::uint8_t, kRecordLength> rec{};
    // Record 2 covers bytes 1000 to 1999 and the file ends at 1500: the first half comes from the
    // file, the second half is zeros, and the read still succeeds.
    ASSERT_TRUE(fs.read_record(*h, 2, rec));
    EXPECT_EQ(std::string(rec.begin(), rec.begin() + 500), std::string(500, 'b'));
    EXPECT_EQ(std::string(rec.begin() + 500, rec.end()), std::string(500, '\0'));
    EXPECT_EQ(content("QVN.fil")->size(), 1500u) << "opening keeps what the file holds";
    EXPECT_TRUE(fs.CloseHandle(*h));
}

TEST_P(PosixFileSystemTest, RecordFilesCannotBeMadeWhereNoFileCanBe) {
    make_folder("sub");
    EXPECT_EQ(fs.open_records(at("missing/notes.fil")), std::nullopt);
    // A folder already has the name, so there is neither a file to open nor room to make one.
    EXPECT_EQ(fs.open_records(at("sub")), std::nullopt);
}

TEST_P(PosixFileSystemTest, ByteFilesAreNeverCreatedAndCountFromOne) {
    // Even opening for writing doesn't create the file; the check of exists below confirms that
    // neither mode left one behind.
    EXPECT_EQ(fs.open_bytes(at("nva00usr.mek"), OpenMode::ReadWrite), std::nullopt);
    EXPECT_EQ(fs.open_bytes(at("nva00usr.mek"), OpenMode::ReadOnly), std::nullopt);
    EXPECT_FALSE(exists("nva00usr.mek"));

    put("nva00usr.mek", "ABC");
    const auto h = fs.open_bytes(at("nva00usr.mek"), OpenMode::ReadWrite);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(fs.read_byte(*h, 1), 'A');
    EXPECT_EQ(fs.read_byte(*h, 3), 'C');
    // The file has three bytes, so position 4 is past the end. Unlike a record, a byte there has
    // no value and isn't read as zero.
    EXPECT_EQ(fs.read_byte(*h, 4), std::nullopt);
    EXPECT_EQ(fs.read_byte(*h, 0), std::nullopt);
    const std::uint8_t x[] = {'x'};
    const std::uint8_t yz[] = {'y', 'z'};
    EXPECT_TRUE(fs.write_bytes(*h, 2, x));
    EXPECT_FALSE(fs.write_bytes(*h, 0, x));
    EXPECT_TRUE(fs.CloseHandle(*h));
    EXPECT_EQ(content("nva00usr.mek"), "AxC");
    // Bytes past the end lengthen the file; the caller decides whether they may.
    const auto again = fs.open_bytes(at("nva00usr.mek"), OpenMode::ReadWrite);
    ASSERT_TRUE(again.has_value());
    // Position 3 is the last byte, 'C'. The 'y' replaces it and the 'z' falls on position 4, so
    // "AxC" becomes "Axyz".
    EXPECT_TRUE(fs.write_bytes(*again, 3, yz));
    EXPECT_TRUE(fs.CloseHandle(*again));
    EXPECT_EQ(content("nva00usr.mek"), "Axyz");

    const auto ro = fs.open_bytes(at("nva00usr.mek"), OpenMode::ReadOnly);
    ASSERT_TRUE(ro.has_value());
    // The mode given at the open decides: the handle is valid and the position exists, yet the
    // write fails and the file keeps its content.
    EXPECT_FALSE(fs.write_bytes(*ro, 1, x));
    EXPECT_TRUE(fs.CloseHandle(*ro));
    EXPECT_EQ(content("nva00usr.mek"), "Axyz");
}

TEST_P(PosixFileSystemTest, OpenFileReadsTheWholeFile) {
    put("nva00usr.mek", "0123456789");
    const Handle h = fs.OpenFile(at("nva00usr.mek"), OpenMode::ReadOnly);
    ASSERT_NE(h, kNoHandle);
    EXPECT_EQ(fs.GetFileSize(h), 10);
    std::array<std::uint8_t, 6> buf{};
    EXPECT_EQ(fs._lread(h, buf), 6);
    EXPECT_EQ(std::string(buf.begin(), buf.end()), "012345");
    // Each read goes on where the last one stopped: 6 of the 10 bytes, then the remaining 4. A
    // short count is no failure, and only the first 4 bytes of buf belong to this read.
    EXPECT_EQ(fs._lread(h, buf), 4) << "the rest";
    EXPECT_EQ(std::string(buf.begin(), buf.begin() + 4), "6789");
    // 0 means the end of the file; a failure gives -1 instead, so a reading loop can tell the two
    // apart.
    EXPECT_EQ(fs._lread(h, buf), 0) << "at the end";
    EXPECT_TRUE(fs.CloseHandle(h));
    EXPECT_FALSE(fs.CloseHandle(h)) << "closed already";
}

TEST_P(PosixFileSystemTest, AFailedHandleGivesFailureValues) {
    make_folder("sub");
    EXPECT_EQ(fs.OpenFile(at("missing.mek"), OpenMode::ReadOnly), kNoHandle);
    EXPECT_EQ(fs.OpenFile(at("missing.mek"), OpenMode::ReadWrite), kNoHandle);
    EXPECT_EQ(fs.OpenFile(at("sub"), OpenMode::ReadOnly), kNoHandle);
    EXPECT_FALSE(exists("missing.mek"));
    std::array<std::uint8_t, 4> buf{};
    // None of these numbers was ever given out, since the opens above failed. Each call must
    // answer with its failure value.
    for (const Handle h : {kNoHandle, -1, 42}) {
        EXPECT_EQ(fs.GetFileSize(h), -1) << h;
        EXPECT_EQ(fs._lread(h, buf), -1) << h;
        EXPECT_FALSE(fs.CloseHandle(h)) << h;
    }
}

TEST_P(PosixFileSystemTest, HandlesShareOneTableAndTakeOnlyTheirOwnCalls) {
    put("a.mek", "A");
    const auto rec = fs.open_records(at("b.fil"));
    const auto bytes = fs.open_bytes(at("a.mek"), OpenMode::ReadOnly);
    const Handle kernel = fs.OpenFile(at("a.mek"), OpenMode::ReadOnly);
    ASSERT_TRUE(rec && bytes && kernel != kNoHandle);
    // All three kinds of open draw from one sequence that starts at 1, so a handle's number
    // doesn't tell its kind.
    EXPECT_EQ((std::vector<Handle>{*rec, *bytes, kernel}), (std::vector<Handle>{1, 2, 3}));
    // The handle is open, but as records. A call for another kind treats it as not open, and the
    // two checks after it do the same for bytes and kernel handles.
    EXPECT_EQ(fs.GetFileSize(*rec), -1);
    EXPECT_EQ(fs.read_byte(kernel, 1), std::nullopt);
    std::array<std::uint8_t, kRecordLength> r{};
    EXPECT_FALSE(fs.read_record(*bytes, 1, r));

    EXPECT_TRUE(fs.CloseHandle(*bytes));
    // With 1 and 3 still open, the lowest free number is 2. A caller that keeps a closed handle
    // may thus reach a different file through it.
    EXPECT_EQ(fs.OpenFile(at("a.mek"), OpenMode::ReadOnly), 2) << "a freed number is taken again";
    EXPECT_EQ(fs.open_count(), 3);
}

TEST_P(PosixFileSystemTest, FailuresKeepTheirCause) {
    put("a.mek", "mech");
    make_folder("sub");
    const auto missing = code(std::errc::no_such_file_or_directory);
    EXPECT_EQ(fs.remove(at("gone.mek")).error(), missing);
    EXPECT_EQ(fs.remove(at("sub")).error(), code(std::errc::is_a_directory));
    // The folder was read without trouble; finding no match is itself reported as a missing file.
    EXPECT_EQ(fs.remove_matching(dir(), "*.fil").error(), missing) << "nothing matched";
    EXPECT_EQ(fs.remove_matching(at("gone"), "*").error(), missing);
    EXPECT_EQ(fs.list_files(at("gone"), "*").error(), missing);
    EXPECT_EQ(fs.list_folders(at("a.mek")).error(), code(std::errc::not_a_directory));
    EXPECT_EQ(fs.set_current_folder(at("gone")).error(), missing);
    EXPECT_EQ(fs.open_bytes(at("gone.mek"), OpenMode::ReadOnly).error(), missing);
    EXPECT_EQ(fs.open_records(at("gone/n.fil")).error(), missing);
    EXPECT_EQ(fs.rename(at("a.mek"), at("gone/a.mek")).error(), missing);

    EXPECT_EQ(fs.OpenFile(at("gone.mek"), OpenMode::ReadOnly), kNoHandle);
    // Read before any other kernel-style call fails, because GetLastError keeps only the latest
    // cause: the failed GetFileSize below replaces it.
    EXPECT_EQ(fs.GetLastError(), missing);
    EXPECT_EQ(fs.GetFileSize(42), -1);
    EXPECT_EQ(fs.GetLastError(), code(std::errc::bad_file_descriptor));
    EXPECT_EQ(fs.CloseHandle(42).error(), code(std::errc::bad_file_descriptor));

    const auto h = fs.open_bytes(at("a.mek"), OpenMode::ReadOnly);
    ASSERT_TRUE(h.has_value());
    EXPECT_FALSE(h.error()) << "a success has no cause";
    const std::uint8_t x[] = {'x'};
    // The handle is known and of the right kind; the cause is the one POSIX gives for writing to a
    // descriptor opened only for reading.
    EXPECT_EQ(fs.write_bytes(*h, 1, x).error(), code(std::errc::bad_file_descriptor))
        << "read-only";
    EXPECT_TRUE(fs.CloseHandle(*h));
}

// Whatever stands under a file's name, an open never waits: only a regular file opens,
// anything else fails as a missing file does, and nothing is made in its place.
TEST_P(PosixFileSystemTest, OnlyARegularFileOpensAndNothingBlocks) {
    // A plain open of a pipe for reading waits until somebody opens it for writing. If the
    // services did that, this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(at("fifo.mek").c_str(), 0666), 0);
    make_folder("folder.mek");
    // Opens follow links, so the check has to look at what the link leads to: a character device,
    // which could otherwise be opened and read without end.
    std::filesystem::create_symlink("/dev/zero", at("device.mek"));
    const auto missing = code(std::errc::no_such_file_or_directory);
    for (const char* name : {"fifo.mek", "folder.mek", "device.mek"}) {
        for (const OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            EXPECT_EQ(fs.OpenFile(at(name), mode), kNoHandle) << name;
            EXPECT_EQ(fs.GetLastError(), missing) << name;
            EXPECT_EQ(fs.open_bytes(at(name), mode).error(), missing) << name;
        }
        // open_records normally makes a missing file, so the missing-file error here doesn't mean
        // that the name is free.
        EXPECT_EQ(fs.open_records(at(name)).error(), missing) << name;
    }
    // A refused open must not leave an entry in the handle table, whatever it had opened in order
    // to look.
    EXPECT_EQ(fs.open_count(), 0);
    EXPECT_EQ(names(), (Names{"device.mek", "fifo.mek", "folder.mek"}));
    EXPECT_EQ(fs.list_files(dir(), "*"), Names{}) << "none of them is listed";
}

TEST_P(PosixFileSystemTest, CurrentAndProgramFolder) {
    // The current folder belongs to the whole process, so it is kept here and restored below;
    // otherwise later tests would start in this test's temporary folder.
    const std::string before = fs.current_folder();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(fs.set_current_folder(dir()));
    // The system reports the current folder with links resolved, so dir() is resolved as well
    // before the two are compared.
    EXPECT_EQ(fs.current_folder(), std::filesystem::canonical(dir()).string());
    EXPECT_FALSE(fs.set_current_folder(at("missing")));
    // A failed change leaves the earlier folder in force.
    EXPECT_EQ(fs.current_folder(), std::filesystem::canonical(dir()).string());
    ASSERT_TRUE(fs.set_current_folder(before));

    const std::string program = fs.program_folder();
    // On Linux /proc/self/exe leads to the running executable, here the test program, so the
    // expected folder is the one that holds it.
    EXPECT_EQ(program, std::filesystem::canonical("/proc/self/exe").parent_path().string());
    EXPECT_TRUE(fs.folder_exists(program));
}

// A plain TEST, since comparing names needs no folder and doesn't depend on the way of renaming.
TEST(CaseBlindOrder, ComparesAsciiLettersWithoutCase) {
    EXPECT_TRUE(qvn::toolkit::equal_ignoring_case("Nva03USR.mek", "nva03usr.MEK"));
    EXPECT_FALSE(qvn::toolkit::equal_ignoring_case("nva03usr.mek", "nva03usr.me"));
    // These bytes differ by 0x20, just as 'A' and 'a' do, so folding by that bit without checking
    // for a letter would wrongly make them equal.
    EXPECT_FALSE(qvn::toolkit::equal_ignoring_case("\xC9", "\xE9")) << "only ASCII letters fold";
    EXPECT_TRUE(less_ignoring_case("alpha", "Beta"));
    EXPECT_TRUE(less_ignoring_case("ABC", "abc")) << "a tie goes by bytes";
    // Equal names are not less than each other; std::sort needs such a strict order.
    EXPECT_FALSE(less_ignoring_case("abc", "abc"));
    // When one name begins another, the shorter comes first.
    EXPECT_TRUE(less_ignoring_case("nva", "nva0"));
}

}  // namespace
}  // namespace qvn::files
