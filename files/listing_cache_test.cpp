// Tests of the listing patterns and of the listings kept for one stretch of a handler.
#include "files/listing_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/pattern.h"
#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "test_support/test_folder.h"
#include "toolkit/clock.h"
#include "toolkit/services.h"

namespace qvn::files {
namespace {

using test_support::FaultyFileSystem;

using Names = std::vector<std::string>;
using Op = FaultyFileSystem::Op;

// Checks the pattern rules by themselves, then the cache over a real folder. A listing goes from
// the cache through a wrapper that counts and can fail it, and on to the disk, so the count tells
// whether an answer came from kept names. Whether names may be kept depends on
// desktop.run_handler: inside it a folder is read once, outside it every listing goes to the disk.
TEST(PatternTest, QuestionMarksTakeOneCharacterStarsAnyRunLettersEitherCase) {
    const struct {
        const char* name;
        const char* pattern;
        const char* file;
        bool matches;
    } rows[] = {
        {"own mech", "?????usr.mek", "nva03usr.mek", true},
        {"upper case file", "?????usr.mek", "NVA03USR.MEK", true},
        {"upper case pattern", "NVA??PLR.MEK", "nva03plr.mek", true},
        {"three digits are one too many", "?????usr.mek", "nva100usr.mek", false},
        {"one digit is one too few", "?????usr.mek", "nva3usr.mek", false},
        {"other set", "?????usr.mek", "nva03plr.mek", false},
        {"notes are no mech", "?????usr.mek", "nva03usr.fil", false},
        {"chassis", "nva??plr.mek", "nva41plr.mek", true},
        {"other chassis", "nva??plr.mek", "jnr41plr.mek", false},
        {"star then tail", "*plr.mek", "tbr00plr.mek", true},
        {"star takes a run with the tail in it", "*plr.mek", "plr.mekplr.mek", true},
        {"star takes nothing", "*plr.mek", "plr.mek", true},
        {"tail in the other case", "*PLR.MEK", "tbr00plr.mek", true},
        {"name shorter than the tail", "*plr.mek", "lr.mek", false},
        {"tail missing", "*plr.mek", "tbr00plr.me", false},
        {"every file", "*.*", "README", true},
        {"every file, dotted", "*.*", "a.b.c", true},
        {"star alone", "*", "", true},
        {"high bytes are themselves", "?\xE9*", "x\xE9z", true},
        {"high bytes have no case", "\xC9", "\xE9", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(matches_pattern(r.pattern, r.file), r.matches) << r.name;
    // The prefix is the text before the first wildcard. An empty one makes the cache look through
    // all its names, and a pattern without wildcards is its own prefix, letter case kept.
    EXPECT_EQ(pattern_prefix("nva??plr.mek"), "nva");
    EXPECT_EQ(pattern_prefix("?????usr.mek"), "");
    EXPECT_EQ(pattern_prefix("QVN.fil"), "QVN.fil");
}

class ListingCacheTest : public test_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The upper case name has its place right after nva00usr.mek only while the order ignores
        // case, which the cache's binary search depends on.
        for (const char* f : {"nva00usr.mek", "NVA01USR.MEK", "drw00usr.mek", "nva00plr.mek",
                              "nva00usr.fil", "jnr02plr.mek"})
            put(f);
    }
    // Counts only the listings that got past the cache; those asked of real directly are not
    // included.
    int reads() const { return counted.calls(Op::List); }
    Names list(const std::string& pattern) { return cache.list_files(dir(), pattern).value(); }

    toolkit::VirtualClock clock;
    toolkit::ScriptedServices services{clock};
    toolkit::Desktop desktop{clock, services};
    PosixFileSystem real;
    FaultyFileSystem counted{real};
    ListingCache cache{counted, desktop};
};

TEST_F(ListingCacheTest, OneReadingServesEveryPatternWithinAHandler) {
    desktop.run_handler([&] {
        EXPECT_EQ(list("?????usr.mek"), (Names{"drw00usr.mek", "nva00usr.mek", "NVA01USR.MEK"}));
        EXPECT_EQ(list("?????plr.mek"), (Names{"jnr02plr.mek", "nva00plr.mek"}));
        // In listing order the names are drw00usr.mek, jnr02plr.mek, nva00plr.mek, nva00usr.fil,
        // nva00usr.mek, NVA01USR.MEK. The search for the prefix nva starts at the third name, and
        // the pattern then keeps two of the four from there on.
        EXPECT_EQ(list("nva??usr.mek"), (Names{"nva00usr.mek", "NVA01USR.MEK"}));
        EXPECT_EQ(list("jnr??plr.mek"), (Names{"jnr02plr.mek"}));
        EXPECT_EQ(list("whm??plr.mek"), Names{});
        desktop.run_handler([&] { list("*.*"); });  // a nested event: the same handler
    });
    // Checked before the loop below, whose listings run outside a handler and would each add to
    // the count.
    EXPECT_EQ(reads(), 1);
    // Each answer is what the folder itself gives.
    for (const char* pattern : {"?????usr.mek", "nva??usr.mek", "*plr.mek", "*.*"})
        EXPECT_EQ(list(pattern), real.list_files(dir(), pattern).value()) << pattern;
}

TEST_F(ListingCacheTest, TheFolderIsReadAgainWhenItMayHaveChanged) {
    struct Row {
        const char* name;
        std::function<void()> between;
        Names nova;  // "nva??usr.mek" after it
    };
    // Each row finds the folder as the row before left it, so their order matters. In the last row
    // put goes around the cache, and only the message box, which ends the stretch, makes the new
    // file show.
    const Row rows[] = {
        {"the program renamed a file",
         [&] { cache.rename(at("NVA01USR.MEK"), at("nva02usr.mek")); },
         {"nva00usr.mek", "nva02usr.mek"}},
        {"the program deleted a file", [&] { cache.remove(at("nva02usr.mek")); }, {"nva00usr.mek"}},
        {"the program made a record file",
         [&] {
             if (const auto h = cache.open_records(at("nva05usr.mek"))) cache.CloseHandle(*h);
         },
         {"nva00usr.mek", "nva05usr.mek"}},
        {"the user answered a message box, while another program wrote a file",
         [&] {
             put("nva06usr.mek");
             desktop.message_box("Sure?", "Mech delete", toolkit::kStyleYesNoStopDefaultNo);
         },
         {"nva00usr.mek", "nva05usr.mek", "nva06usr.mek"}},
    };
    for (const auto& r : rows) {
        desktop.run_handler([&] {
            // Fills the cache for this handler. Its own read comes before the count is taken, so
            // the one further read must be due to the step between.
            list("nva??usr.mek");
            const int before = reads();
            r.between();
            EXPECT_EQ(list("nva??usr.mek"), r.nova) << r.name;
            EXPECT_EQ(reads(), before + 1) << r.name;
        });
    }
}

TEST_F(ListingCacheTest, EachHandlerReadsTheFolderAfreshAndNoneIsKeptOutsideOne) {
    desktop.run_handler([&] { list("nva??usr.mek"); });
    put("nva07usr.mek");  // another program, between two handlers
    desktop.run_handler([&] {
        EXPECT_EQ(list("nva??usr.mek"), (Names{"nva00usr.mek", "NVA01USR.MEK", "nva07usr.mek"}));
    });
    list("nva??usr.mek");
    list("nva??usr.mek");
    // One read for each of the two handlers and one for each of the two listings outside them.
    EXPECT_EQ(reads(), 4);
}

TEST_F(ListingCacheTest, AFolderThatCannotBeReadFailsEveryTime) {
    counted.fail_all(Op::List);
    desktop.run_handler([&] {
        EXPECT_FALSE(cache.list_files(dir(), "*.*"));
        // The handler is still the same one, so the next listing succeeds only if the failure was
        // not kept as an empty folder.
        counted.clear_failures();
        EXPECT_EQ(list("jnr??plr.mek"), (Names{"jnr02plr.mek"}));
    });
}

}  // namespace
}  // namespace qvn::files
