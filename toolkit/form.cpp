// Loading, showing, hiding and unloading a window, and its design state.
#include "toolkit/form.h"

#include "toolkit/desktop.h"
#include "toolkit/timer.h"

namespace qvn::toolkit {

// The desktop keeps a plain pointer to this form until the destructor removes it, so it must
// outlive the form.
Form::Form(Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {
    desktop_.add_form(*this);
}

Form::~Form() {
    // The desktop also holds plain pointers to armed timers, and the controls are destroyed right
    // after this body. Unload doesn't run here.
    for (auto& control : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control.get())) desktop_.disarm(*timer);
    }
    desktop_.remove_form(*this);
}

// With duplicate names the first control added wins; null when there is none.
Control* Form::find(const std::string& name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) return control.get();
    }
    return nullptr;
}

void Form::set_caption(std::string caption) {
    // An equal value returns early, so the observer hears only of real changes.
    if (state_.caption == caption) return;
    state_.caption = std::move(caption);
    changed();
}

void Form::set_backcolor(Color c) {
    if (state_.backcolor == c) return;
    state_.backcolor = c;
    changed();
}

void Form::set_place(Rect r) {
    if (state_.place == r) return;
    state_.place = r;
    changed();
}

void Form::set_left(double left) {
    Rect r = state_.place;
    r.left = left;
    set_place(r);
}

void Form::set_top(double top) {
    Rect r = state_.place;
    r.top = top;
    set_place(r);
}

void Form::load() {
    if (loaded_) return;
    // Sealed on the first load only: what code sets before it becomes the design, and later loads
    // keep that. The form isn't visible yet at this point, so restoring the design in unload()
    // also hides it.
    if (!sealed_) {
        design_ = state_;
        for (auto& control : controls_)
            control->seal_design();
        sealed_ = true;
    }
    // Set before Load runs, so a load() or show() called from that handler doesn't run Load again.
    loaded_ = true;
    changed();
    for (auto& control : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control.get())) timer->rearm();
    }
    if (on_load) desktop_.run_handler(on_load);
}

void Form::show() {
    load();
    if (!loaded_ || state_.visible) return;  // unloaded again by its own Load
    state_.visible = true;
    changed();
}

void Form::hide() {
    if (!loaded_ || !state_.visible) return;
    state_.visible = false;
    changed();
}

// The handler runs while the form still counts as loaded and the controls hold their last values,
// so it can read them; the reset comes after. unloading_ makes an unload() from within the handler
// do nothing.
void Form::unload() {
    if (!loaded_ || unloading_) return;
    unloading_ = true;
    if (on_unload) desktop_.run_handler(on_unload);
    loaded_ = false;
    state_ = design_;
    for (auto& control : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control.get())) timer->disarm();
        control->restore_design();
    }
    unloading_ = false;
    changed();
}

void Form::set_enabled(bool enabled) {
    if (state_.enabled == enabled) return;
    state_.enabled = enabled;
    changed();
}

void Form::set_focus() {
    if (loaded_ && state_.visible) desktop_.focus_requested(*this);
}

// These conditions bind only the user; code may call unload() on a hidden or disabled form.
Input Form::user_close() {
    if (!loaded_ || !state_.visible || !state_.enabled || !style_.close_box) return Input::Ignored;
    unload();
    return Input::Taken;
}

void Form::user_moved(double left, double top) {
    // The window is already there; no need to tell the screen.
    state_.place.left = left;
    state_.place.top = top;
}

Input Form::user_resized(double width, double height) {
    if (!loaded_ || !state_.visible || !style_.resizable) return Input::Ignored;
    // A repeated report of the same size is taken without running Resize again.
    if (state_.place.width == width && state_.place.height == height) return Input::Taken;
    // The window has that size already; no need to tell the screen.
    state_.place.width = width;
    state_.place.height = height;
    // The new size is stored first, so the handler reads it from width() and height().
    if (on_resize) desktop_.run_handler(on_resize);
    return Input::Taken;
}

void Form::changed() {
    desktop_.form_changed(*this);
}

}  // namespace qvn::toolkit
