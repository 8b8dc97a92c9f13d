// One adapter per control kind: makes the control's widget, mirrors the control onto it and
// turns the user's input on it into the control's user_* calls.
#pragma once

#include <functional>
#include <memory>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "toolkit/control.h"

namespace qvn::qt {

// Where the widgets hand the user's input. The gate runs it as the model's next event and
// then brings the control's widget back in line with the model, which may have refused it.
class InputGate {
public:
    virtual ~InputGate() = default;
    virtual void control_input(toolkit::Control& control, const std::function<void()>& input) = 0;
    virtual void form_input(toolkit::Form& form, const std::function<void()>& input) = 0;
    // Brings every window up to date now, not at the next turn of the event loop.
    virtual void flush() = 0;
};

// The view of one control. sync() copies the model's state onto the widget with the
// widget's signals blocked, so a change made from code never comes back as an event.
// A view never reads its control after the control is gone: its window goes first.
class ControlView {
public:
    explicit ControlView(toolkit::Control& control) : control_(control) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    toolkit::Control& control() const { return control_; }
    virtual QWidget* widget() const { return nullptr; }
    virtual QAction* action() const { return nullptr; }
    // The widget that holds the controls standing in this one (frames, picture boxes).
    virtual QWidget* container_widget() const { return nullptr; }
    // The menu that holds the entries of this one; made when the first entry comes.
    virtual QMenu* submenu() { return nullptr; }

    virtual void sync() = 0;

private:
    toolkit::Control& control_;
};

// Where a new view goes: a widget's parent, or for a menu the bar or the menu it is in.
struct ViewParent {
    QWidget* widget = nullptr;
    QMenuBar* menu_bar = nullptr;
    QMenu* menu = nullptr;
};

// The view of a control, or null for the kinds that show nothing (timers, file lists).
std::unique_ptr<ControlView> make_view(toolkit::Control& control, const ViewParent& parent,
                                       InputGate& gate);

}  // namespace qvn::qt
