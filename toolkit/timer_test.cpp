/*
 * Runs timers on a headless desktop and a form whose time moves only when a test moves it. The
 * fixture's helper adds a timer whose handler logs name and time to ticks; some tests put their
 * own handler in its place. Each test shows the form, lets time pass, and compares the log with
 * the exact ticks expected.
 */
#include "toolkit/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::toolkit {
namespace {

class TimerTest : public ::testing::Test {
protected:
    Timer& timer(const std::string& name, int interval, bool enabled) {
        auto& t = form.add<Timer>(name);
        t.set_interval(interval);
        t.set_timer_enabled(enabled);
        t.on_timer = [this, &t] {
            ticks.push_back(t.name() + "@" + std::to_string(td.clock.now()));
        };
        return t;
    }

    // Declared before form, which is built on its desktop. Members are destroyed in reverse order,
    // so the form goes first.
    TestDesktop td;
    Form form{td.desktop, "form1"};
    std::vector<std::string> ticks;
};

TEST_F(TimerTest, ATimerEnabledInTheDesignIsArmedWhenItsFormLoads) {
    timer("Timer1", 100, true);
    td.advance(500);
    // While the form is not loaded, rearm() takes its disarm branch, so 500 ms pass without a tick
    // although the timer is enabled.
    EXPECT_TRUE(ticks.empty());
    form.show();  // at 500
    td.advance(250);
    EXPECT_EQ(ticks, (std::vector<std::string>{"Timer1@600", "Timer1@700"}));
}

TEST_F(TimerTest, ANewIntervalTakesEffectFromTheTickThatSetsIt) {
    auto& t = timer("Timer1", 1500, true);
    int count = 0;
    t.on_timer = [&] {
        ticks.push_back(std::to_string(td.clock.now()));
        // The second tick, at 3000, sets the new interval, so the next one comes at 3000 + 3000 =
        // 6000 and not at 4500.
        if (++count == 2) t.set_interval(3000);
    };
    form.show();
    td.advance(6000);
    EXPECT_EQ(ticks, (std::vector<std::string>{"1500", "3000", "6000"}));
}

TEST_F(TimerTest, TicksMissedWhileAHandlerSleptAreTakenOnce) {
    auto& sleeper = timer("Sleeper", 1000, true);
    timer("Fast", 100, true);
    sleeper.on_timer = [&] {
        ticks.push_back("sleep");
        td.desktop.sleep(750);
        sleeper.set_timer_enabled(false);
    };
    form.show();
    td.advance(900);  // Fast ticks at 100 .. 900
    ticks.clear();
    // At 1000 Sleeper (armed first) sleeps until 1750; Fast came due at 1000 .. 1700 and
    // ticks once when the thread is free, then keeps its schedule.
    td.advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::string>{"sleep", "Fast@1750", "Fast@1800", "Fast@1900"}));
}

TEST_F(TimerTest, TimersDueTogetherTickInTheOrderTheyWereArmed) {
    timer("B", 10, false);
    timer("A", 10, false);
    form.show();
    // Armed in the reverse of the order in which they were added, so the log tells arming order
    // from creation order.
    static_cast<Timer*>(form.find("A"))->set_timer_enabled(true);
    static_cast<Timer*>(form.find("B"))->set_timer_enabled(true);
    td.advance(10);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A@10", "B@10"}));
}

TEST_F(TimerTest, ADisarmedOrUnloadedTimerStopsAndAOneShotTicksOncePerArming) {
    auto& once = timer("Timer1", 1, true);
    once.on_timer = [&] {
        ticks.push_back("once");
        once.set_timer_enabled(false);
    };
    timer("Timer2", 50, true);
    form.show();
    td.advance(100);
    // Armed again at 100, it ticks once more at 101. The form unloads at 110, before Timer2 would
    // tick at 150.
    once.set_timer_enabled(true);
    td.advance(10);
    form.unload();
    td.advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::string>{"once", "Timer2@50", "Timer2@100", "once"}));
}

TEST_F(TimerTest, NoTickIsTakenWhileAHandlerRuns) {
    timer("Timer1", 10, true);
    form.show();
    td.advance(5);
    td.desktop.run_handler([&] {
        // Moves the clock from 5 to 105. The ticks due from 10 to 100 pass inside the handler and
        // come out as one tick at 105.
        td.desktop.sleep(100);
        td.desktop.run_due_timers();  // inside a handler: nothing
        ticks.push_back("handler end");
    });
    td.desktop.run_due_timers();
    EXPECT_EQ(ticks, (std::vector<std::string>{"handler end", "Timer1@105"}));
}

}  // namespace
}  // namespace qvn::toolkit
