// Handlers, timer ticks and platform services: the one event loop of the program.
#include "toolkit/desktop.h"

#include <algorithm>

#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace qvn::toolkit {

namespace {

// Arming numbers are unique, so timers due at the same time still have a definite order and ticks
// are repeatable.
bool earlier(const Timer* a, const Timer* b) {
    if (a->due() != b->due()) return a->due() < b->due();
    return a->order() < b->order();
}

}  // namespace

Desktop::Desktop(Clock& clock, Services& services) : clock_(clock), services_(services) {}

Form* Desktop::find_form(const std::string& name) const {
    for (Form* form : forms_) {
        if (form->name() == name) return form;
    }
    return nullptr;
}

void Desktop::remove_form(Form& form) {
    std::erase(forms_, &form);
}

void Desktop::run_handler(const std::function<void()>& handler) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } guard(depth_);
    if (depth_ == 1) ++stretch_;
    handler();
}

void Desktop::run_due_timers() {
    // Ticks held back here stay due and are taken by a later call.
    if (depth_ > 0) return;
    const Millis now = clock_.now();
    // Each timer due now ticks once; one armed by a handler here is due later anyway.
    std::vector<Timer*> due;
    // Collected into a separate list because handlers may arm and disarm timers, which changes
    // armed_ during the run.
    for (Timer* t : armed_) {
        if (t->due_ <= now) due.push_back(t);
    }
    std::sort(due.begin(), due.end(), earlier);
    for (Timer* t : due) {
        // An earlier handler in this round may have disarmed or re-timed this timer, or ended the
        // run.
        if (!t->armed_ || t->due_ > now || quitting_) continue;
        const Millis interval = t->interval_;
        // Ticks missed while a handler held the thread are taken as this one; the schedule
        // goes on from the last of them.
        Millis point = t->due_;
        // The clock is read again because earlier handlers may have slept. With an interval of
        // 100, due at 100 and now 350, late is 250 and point becomes 300, so the next tick is due
        // at 400.
        if (const Millis late = clock_.now() - point; late >= interval) {
            point += late / interval * interval;
        }
        // arm() hands out a new number each time, so a changed order after the handler means the
        // timer was armed again.
        const std::uint64_t order = t->order_;
        if (t->on_timer) run_handler(t->on_timer);
        // A handler that disarmed, re-armed or re-timed its timer has set its schedule.
        if (t->armed_ && t->order_ == order) {
            // Counted from the scheduled point and not from the clock, so the handler's own
            // running time doesn't shift later ticks.
            t->due_ = point + interval;
            if (observer_) observer_->timers_changed();
        }
    }
}

std::optional<Millis> Desktop::next_due() const {
    if (armed_.empty()) return std::nullopt;
    return (*std::min_element(armed_.begin(), armed_.end(), earlier))->due_;
}

int Desktop::message_box(const std::string& text, const std::string& title, int style) {
    const int answer = services_.message_box(text, title, style);
    ++stretch_;  // the user had the time: the world may have moved on
    return answer;
}

void Desktop::beep() {
    services_.beep();
    ++stretch_;
}

void Desktop::sleep(Millis ms) {
    clock_.sleep(ms);
    ++stretch_;
}

void Desktop::quit() {
    if (quitting_) return;
    quitting_ = true;
    if (observer_) observer_->quit_requested();
}

void Desktop::control_changed(Control& control) {
    if (observer_) observer_->control_changed(control);
}

void Desktop::form_changed(Form& form) {
    if (observer_) observer_->form_changed(form);
}

void Desktop::focus_requested(Form& form) {
    if (observer_) observer_->focus_requested(form);
}

void Desktop::arm(Timer& timer) {
    timer.armed_ = true;
    // Arming an armed timer starts its interval afresh and puts it behind the others in ties; the
    // search below keeps it from being listed twice.
    timer.due_ = clock_.now() + timer.interval_;
    timer.order_ = ++arm_count_;
    if (std::find(armed_.begin(), armed_.end(), &timer) == armed_.end()) armed_.push_back(&timer);
    if (observer_) observer_->timers_changed();
}

void Desktop::disarm(Timer& timer) {
    if (!timer.armed_) return;
    timer.armed_ = false;
    std::erase(armed_, &timer);
    if (observer_) observer_->timers_changed();
}

// Call this outside any handler: run_due_timers takes nothing while one runs, and the loop relies
// on it to move the due times on.
void advance(Desktop& desktop, VirtualClock& clock, Millis ms) {
    const Millis target = clock.now() + std::max<Millis>(ms, 0);
    while (!desktop.quitting()) {
        // Asked anew each round, since a tick may arm, disarm or re-time timers.
        const std::optional<Millis> due = desktop.next_due();
        if (!due || *due > target) break;
        clock.set(*due);
        desktop.run_due_timers();
    }
    clock.set(target);
}

}  // namespace qvn::toolkit
