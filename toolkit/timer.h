// A timer control. Enabling it arms it: the first tick comes one interval later, then one
// each interval until it is disabled. Ticks come only between handlers (Desktop); ticks
// missed while a handler ran are taken as one. An interval set while armed starts the
// count again from that moment, also inside the timer's own tick. A timer enabled in its
// form's design is armed when the form loads; every timer is disarmed when its form unloads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/clock.h"
#include "toolkit/control.h"

namespace qvn::toolkit {

class Timer final : public Control {
public:
    Timer(Form& form, std::string name);

    std::function<void()> on_timer;

    int interval() const { return interval_; }
    void set_interval(int ms);
    // The Enabled property of the old control; true arms the timer (when its form is loaded).
    bool timer_enabled() const { return timer_enabled_; }
    void set_timer_enabled(bool on);

    bool armed() const { return armed_; }
    Millis due() const { return due_; }
    std::uint64_t order() const { return order_; }

    void seal_design() override;
    void restore_design() override;

private:
    friend class Desktop;
    friend class Form;
    // Arms or disarms as enabled, interval and the form's state say.
    void rearm();
    void disarm();

    int interval_ = 0;
    bool timer_enabled_ = true;
    bool armed_ = false;
    Millis due_ = 0;
    std::uint64_t order_ = 0;  // arming order: timers due together tick in this order
    int design_interval_ = 0;
    bool design_enabled_ = true;
};

}  // namespace qvn::toolkit
