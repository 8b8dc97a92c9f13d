/*
 * Compares decimal and colour texts with what is expected, and checks that the scripted services
 * answer and record as they are told. The number cases sit where the formatting code changes path:
 * zero, fractions, the limit at 1e15, and both ends of the texts made once. The services test runs
 * on a virtual clock, so the recorded beep time can be compared exactly.
 */
#include "toolkit/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "toolkit/clock.h"
#include "toolkit/services.h"

namespace qvn::toolkit {
namespace {

TEST(TextTest, NumbersAreDecimalWithoutTrailingZeros) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.25, "0.25"},
        {22.5, "22.5"},
        {7.5, "7.5"},
        {400, "400"},
        {-270, "-270"},
        {1230, "1230"},
        {2092.5, "2092.5"},
        {37.5, "37.5"},
        {3.75, "3.75"},
        {-0.0, "0"},
        {65535, "65535"},
        // The widest whole number without an exponent, and the first with one.
        {999999999999999.0, "999999999999999"},
        {1e15, "1e+15"},
        {-1e20, "-1e+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value), c.text) << c.value;
}

// 999 is the last value copied from the made texts and 1000 the first converted on the spot;
// negative values must miss the table too.
TEST(TextTest, WholeNumbersAreWrittenAsToStringWritesThemOnBothSidesOfTheMadeTexts) {
    for (int value : {0, 7, 255, 999, 1000, 25500, -1, std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::max()})
        EXPECT_EQ(whole_number(value), std::to_string(value)) << value;
}

// 0xFF shows the padding: the digits are filled in from the right over zeros.
TEST(TextTest, ColoursAreSixUpperCaseHexDigits) {
    EXPECT_EQ(format_color(0xC0C0C0), "&HC0C0C0");
    EXPECT_EQ(format_color(0x8080FF), "&H8080FF");
    EXPECT_EQ(format_color(0xFF), "&H0000FF");
}

TEST(ServicesTest, MessageBoxesAreAnsweredFromTheScriptAndNoWhenNoneWaits) {
    VirtualClock clock;
    ScriptedServices services(clock);
    services.queue_answer(kAnswerYes);
    EXPECT_EQ(services.message_box("Delete?", "Delete", kStyleYesNoStopDefaultNo), kAnswerYes);
    EXPECT_EQ(services.message_box("Again?", "Delete", kStyleYesNoStopDefaultNo), kAnswerNo);
    clock.sleep(40);
    services.beep();
    EXPECT_EQ(services.take_messages().size(), 2u);
    EXPECT_EQ(services.take_beeps(), std::vector<Millis>{40});
    EXPECT_TRUE(services.take_beeps().empty());
}

}  // namespace
}  // namespace qvn::toolkit
