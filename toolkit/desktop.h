// The boundary between the program and the platform it runs on.
//
// The program is a set of forms with event handlers. Everything it needs of the platform
// goes through the Desktop: the clock with Sleep, the timers, the message box, the beep and
// whether it can be heard, the size of the screen, and the end of the run. The program
// never sees the screen. A binding (toolkit/qt/, or a test) implements the platform side:
// it watches the forms through a DesktopObserver, mirrors them, and calls back in with the
// user's input and with the time.
//
// Handlers run one at a time on the one thread; a timer tick is taken only while no handler
// runs, so a handler that sleeps holds every timer back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/services.h"

namespace qvn::toolkit {

class Control;
class Form;
class Timer;

// The platform side's view of the model. Calls come while a handler runs; an observer that
// draws should coalesce them and draw when control returns to its event loop.
class DesktopObserver {
public:
    virtual ~DesktopObserver() = default;
    virtual void control_changed(Control& control) = 0;
    virtual void form_changed(Form& form) = 0;
    virtual void focus_requested(Form& form) = 0;
    // The next due time of the timers may have moved.
    virtual void timers_changed() = 0;
    virtual void quit_requested() = 0;
};

class Desktop {
public:
    Desktop(Clock& clock, Services& services);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Clock& clock() const { return clock_; }
    Services& services() const { return services_; }
    void set_observer(DesktopObserver* observer) { observer_ = observer; }
    DesktopObserver* observer() const { return observer_; }

    // Forms register themselves when they are made.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* find_form(const std::string& name) const;

    // Runs one handler of the program: a user's input, a tick, a nested event.
    void run_handler(const std::function<void()>& handler);
    bool in_handler() const { return depth_ > 0; }
    // A number for the stretch of the outermost handler now running in which no time is
    // handed away (to a message box's user or a sleep), so that nothing but the program
    // itself can have been at work; a new number for each such stretch, 0 outside handlers.
    // What the program read in a stretch may serve it again within the same one.
    std::uint64_t handler_stretch() const { return depth_ > 0 ? stretch_ : 0; }

    // Takes every timer tick due at the clock's present time, earliest first, then by the
    // order of arming. Nothing while a handler runs.
    void run_due_timers();
    // The due time of the next tick, if any timer is armed.
    std::optional<Millis> next_due() const;

    // The platform services, as the program calls them.
    int message_box(const std::string& text, const std::string& title, int style);
    void beep();
    std::optional<std::string> sound_unavailable() { return services_.sound_unavailable(); }
    void sleep(Millis ms);
    ScreenSize screen() const { return services_.screen(); }

    // Ends the run (the main window closed).
    void quit();
    bool quitting() const { return quitting_; }

    // For the forms and controls.
    void add_form(Form& form) { forms_.push_back(&form); }
    void remove_form(Form& form);
    void control_changed(Control& control);
    void form_changed(Form& form);
    void focus_requested(Form& form);
    void arm(Timer& timer);
    void disarm(Timer& timer);

private:
    Timer* earliest_due() const;

    Clock& clock_;
    Services& services_;
    DesktopObserver* observer_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<Timer*> armed_;
    std::uint64_t arm_count_ = 0;
    std::uint64_t stretch_ = 0;
    int depth_ = 0;
    bool quitting_ = false;
};

// Moves a virtual clock on by ms, taking every tick that comes due on the way, in time
// order, each at its own due time. This is how tests and the scenario runner let time pass.
void advance(Desktop& desktop, VirtualClock& clock, Millis ms);

}  // namespace qvn::toolkit
