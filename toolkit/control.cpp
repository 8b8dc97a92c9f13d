// The shared properties of every control and the gate for a user's input.
#include "toolkit/control.h"

#include "toolkit/desktop.h"
#include "toolkit/form.h"

namespace qvn::toolkit {

// Stores the properties shared by all controls and reports their changes to the desktop. Each
// setter returns early when the value is unchanged and otherwise stores it and calls changed(), so
// setting the same value repeatedly costs no notification. A new control starts with default
// values in both its current and its design state.
Control::Control(Form& form, Control* container, ControlKind kind, std::string name)
    : form_(form), container_(container), kind_(kind), name_(std::move(name)) {}

void Control::set_caption(std::string caption) {
    if (common_.caption == caption) return;
    common_.caption = std::move(caption);
    changed();
}

void Control::set_enabled(bool enabled) {
    if (common_.enabled == enabled) return;
    common_.enabled = enabled;
    changed();
}

void Control::set_visible(bool visible) {
    if (common_.visible == visible) return;
    common_.visible = visible;
    changed();
}

void Control::set_backcolor(Color c) {
    if (common_.backcolor == c) return;
    common_.backcolor = c;
    changed();
}

void Control::set_forecolor(Color c) {
    if (common_.forecolor == c) return;
    common_.forecolor = c;
    changed();
}

void Control::set_font(Font f) {
    if (common_.font == f) return;
    common_.font = std::move(f);
    changed();
}

void Control::set_alignment(Alignment a) {
    if (common_.alignment == a) return;
    common_.alignment = a;
    changed();
}

void Control::set_border(Border b) {
    if (common_.border == b) return;
    common_.border = b;
    changed();
}

void Control::set_place(Rect r) {
    if (common_.place == r) return;
    common_.place = r;
    changed();
}

// Walks from the control up through its containers, so one hidden or disabled frame blocks
// everything inside it.
bool Control::reachable() const {
    if (!form_.loaded() || !form_.visible() || !form_.enabled()) return false;
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->common_.visible || !c->common_.enabled) return false;
    }
    return true;
}

// Notifies once for the whole set of properties, even when none differs. Before seal_design has
// run, this puts back the defaults.
void Control::restore_design() {
    common_ = design_;
    changed();
}

void Control::changed() {
    form_.desktop().control_changed(*this);
}

// An empty std::function would throw when called, hence the test.
void Control::raise(const std::function<void()>& handler) {
    if (handler) form_.desktop().run_handler(handler);
}

}  // namespace qvn::toolkit
