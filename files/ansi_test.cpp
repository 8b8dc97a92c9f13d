// Tests of the Windows-1252 <-> UTF-8 conversion.
#include "files/ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace qvn::files {
namespace {

// Checks the two conversions against each other and against fixed tables. The first test sends
// each of the 256 byte values to UTF-8 and back, the second pins down which text stands for which
// bytes in both directions, and the third calls only utf8_to_ansi, since what has become "?" has
// no way back.
TEST(Ansi, EveryByteSurvivesARoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8_to_ansi(ansi_to_utf8(one)), one) << "byte " << b;
    }
}

TEST(Ansi, BytesBecomeTheirCharacters) {
    struct Row {
        const char* name;
        // A std::string carries its own length, which the nul row needs: as a C string "a\0b"
        // would end after the "a".
        std::string ansi;
        std::string utf8;
    };
    // Some literals are split because a hex escape swallows every hex digit after it: "\x805"
    // would be one escape, not the byte 0x80 and a "5".
    const Row rows[] = {
        {"empty", "", ""},
        {"ascii", "Nova Prime", "Nova Prime"},
        {"ascii run around a high byte",
         "Cost: \x80"
         "5 each",
         "Cost: \u20AC"
         "5 each"},
        {"euro", "\x80", "\u20AC"},
        {"latin-1 range", "\xE9\xFC\xA0", "\u00E9\u00FC\u00A0"},
        {"curly quotes", "\x93Hi\x94", "\u201CHi\u201D"},
        {"undefined 0x81", "\x81", "\u0081"},
        {"undefined 0x9D", "\x9D", "\u009D"},
        {"y diaeresis", "\x9F", "\u0178"},
        {"nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ansi_to_utf8(r.ansi), r.utf8) << r.name;
        EXPECT_EQ(utf8_to_ansi(r.utf8), r.ansi) << r.name;
    }
}

TEST(Ansi, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    struct Row {
        const char* name;
        std::string utf8;
        std::string ansi;
    };
    // The count of "?" matters: the cut-off E2 82 is one stretch and gives one, while C0 AF gives
    // two and the surrogate ED A0 80 three, one for each byte.
    const Row rows[] = {
        {"cjk", "a\u4E2Db", "a?b"},
        {"outside the bmp", "\U0001F600", "?"},
        {"greek", "\u03A9", "?"},
        {"stray continuation", "\x80", "?"},
        {"invalid lead",
         "\xFF"
         "a",
         "?a"},
        {"truncated at end", "\xC3", "?"},
        {"truncated then ascii",
         "\xE2\x82"
         "A",
         "?A"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(utf8_to_ansi(r.utf8), r.ansi) << r.name;
    }
}

}  // namespace
}  // namespace qvn::files
