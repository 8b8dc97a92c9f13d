// Arming and disarming a timer control.
#include "toolkit/timer.h"

#include "toolkit/desktop.h"
#include "toolkit/form.h"

namespace qvn::toolkit {

Timer::Timer(Form& form, std::string name)
    : Control(form, nullptr, ControlKind::Timer, std::move(name)) {
    set_visible(false);
}

void Timer::set_interval(int ms) {
    // Setting the value already held returns before rearm(), so it does not restart a running
    // count.
    if (interval_ == ms) return;
    interval_ = ms;
    changed();
    rearm();
}

void Timer::set_timer_enabled(bool on) {
    if (timer_enabled_ == on) return;
    timer_enabled_ = on;
    changed();
    rearm();
}

// Both setters end here, after the new value is stored. An interval of 0 disarms even an enabled
// timer.
void Timer::rearm() {
    if (timer_enabled_ && interval_ > 0 && form().loaded()) {
        form().desktop().arm(*this);
    } else {
        disarm();
    }
}

void Timer::disarm() {
    form().desktop().disarm(*this);
}

void Timer::seal_design() {
    Control::seal_design();
    design_interval_ = interval_;
    design_enabled_ = timer_enabled_;
}

void Timer::restore_design() {
    // The fields are written directly, not through the setters, so these two lines do not call
    // rearm().
    interval_ = design_interval_;
    timer_enabled_ = design_enabled_;
    Control::restore_design();
}

}  // namespace qvn::toolkit
