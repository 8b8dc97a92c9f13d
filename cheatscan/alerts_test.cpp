/*
 * Plays both patterns on a test desktop and compares the recorded beep times, and the clock at
 * return, with expected values. Two helpers work out the times from a step or pause that is
 * already within its range, while the table hands the patterns raw settings, including missing,
 * negative and far too large ones. A row therefore checks the limiting of the setting and the
 * rhythm together.
 */
#include "cheatscan/alerts.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/test_desktop.h"

namespace qvn::cheatscan {
namespace {

// Adds up the growing pauses: step 5 gives 0, 5, 15, 30 and so on to 1625. Nothing follows the
// last beep, so that time is also the duration of the whole pattern.
std::vector<toolkit::Millis> general_times(int step) {
    std::vector<toolkit::Millis> times;
    toolkit::Millis at = 0;
    // The count is written out because kGeneralBeeps is local to alerts.cpp; a change there has to
    // be made here as well.
    for (int i = 0; i < 26; ++i) {
        at += i * step;
        times.push_back(at);
    }
    return times;
}

// All 11 beeps of a burst share one time, as only sleeping moves the test clock. With a pause of
// 100 the ninth burst falls at 800, yet the pattern ends at 900 after its closing pause.
std::vector<toolkit::Millis> burst_times(int bursts, int pause) {
    std::vector<toolkit::Millis> times;
    for (int b = 0; b < bursts; ++b)
        times.insert(times.end(), 11, static_cast<toolkit::Millis>(b) * pause);
    return times;
}

TEST(AlertPatternsTest, BeepAtTheTimesTheirStepsAndPausesGive) {
    const struct {
        const char* name;
        app::Setting setting;
        bool general;
        int bursts;
        std::vector<toolkit::Millis> beeps;
        toolkit::Millis duration;
    } cases[] = {
        {"general, step 0: no pause at all", 0, true, 0, general_times(0), 0},
        {"general, step 5", 5, true, 0, general_times(5), 1625},
        {"general, step 20: last gap 500 ms", 20, true, 0, general_times(20), 6500},
        {"general, step without a value", std::nullopt, true, 0, general_times(0), 0},
        {"general, a negative step pauses not at all", -4, true, 0, general_times(0), 0},
        {"general, a damaged step of 32767 is taken as 20", 32767, true, 0, general_times(20),
         6500},
        {"missile alert, pause 100", 100, false, kAlertBursts, burst_times(9, 100), 900},
        {"missile alert, pause 50", 50, false, kAlertBursts, burst_times(9, 50), 450},
        {"missile test, pause 200", 200, false, kTestBursts, burst_times(7, 200), 1400},
        {"missile alert, a damaged pause of 32767 is taken as 200", 32767, false, kAlertBursts,
         burst_times(9, 200), 1800},
        {"missile alert, a pause below the bar is taken as 50", -7, false, kAlertBursts,
         burst_times(9, 50), 450},
        {"missile alert, no pause taken as 50", std::nullopt, false, kAlertBursts,
         burst_times(9, 50), 450},
    };
    for (const auto& c : cases) {
        // A new desktop for each row starts the clock at 0 with no beeps recorded.
        toolkit::TestDesktop t;
        if (c.general) {
            general_pattern(t.desktop, c.setting);
        } else {
            missile_pattern(t.desktop, c.bursts, c.setting);
        }
        EXPECT_EQ(t.services.take_beeps(), c.beeps) << c.name;
        EXPECT_EQ(t.clock.now(), c.duration) << c.name;
    }
}

}  // namespace
}  // namespace qvn::cheatscan
