// The Desktop's observer on screen: mirrors every form and control onto Qt widgets, feeds
// the user's input back in and drives the model's timers from the Qt event loop.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QEvent>
#include <QIcon>
#include <QObject>
#include <QTimer>

#include "toolkit/desktop.h"
#include "toolkit/qt/control_views.h"
#include "toolkit/qt/form_window.h"

namespace qvn::qt {

// The model's changes mark forms and controls dirty and post one flush, so that a handler
// that rewrites a label 1500 times updates its widget once, when control returns to the
// event loop. A form's window is built when the form first loads. Input is taken only
// between handlers; one QTimer stands at the model's next due tick. Never touches the
// Desktop in its destructor, so it may outlive it.
class DesktopView final : public toolkit::DesktopObserver, public InputGate {
public:
    explicit DesktopView(toolkit::Desktop& desktop);
    ~DesktopView() override;
    DesktopView(const DesktopView&) = delete;
    DesktopView& operator=(const DesktopView&) = delete;

    void set_program_icon(const QIcon& icon);
    // Marks every form dirty: for a view attached to a desktop that already has windows.
    void refresh_all();

    FormWindow* window_of(const toolkit::Form& form) const;
    ControlView* view_of(const toolkit::Control& control) const;

    // DesktopObserver
    void control_changed(toolkit::Control& control) override;
    void form_changed(toolkit::Form& form) override;
    void focus_requested(toolkit::Form& form) override;
    void timers_changed() override;
    void quit_requested() override;

    // InputGate
    void control_input(toolkit::Control& control, const std::function<void()>& input) override;
    void form_input(toolkit::Form& form, const std::function<void()>& input) override;
    void flush() override;

private:
    void post_flush();
    void post_schedule();
    void schedule_timers();
    void tick();
    bool alive(const toolkit::Form* form) const;
    // True while a shown window has not been painted yet.
    bool unpainted() const;
    // The shown window of a disabled form, other than besides; null when there is none.
    FormWindow* disabled_window(const FormWindow* besides) const;
    // True for the user's input to a window whose form is disabled.
    bool blocks(QObject* receiver, const QEvent& event) const;
    // Drops the windows of forms that no longer exist, before any pointer of theirs is read.
    void prune();
    FormWindow& build(toolkit::Form& form);

    class InputFilter;

    toolkit::Desktop& desktop_;
    std::unique_ptr<InputFilter> input_filter_;
    QObject context_;  // posted calls die with the view
    QTimer tick_timer_;
    QIcon icon_;
    std::map<const toolkit::Form*, std::unique_ptr<FormWindow>> windows_;
    std::unordered_map<const toolkit::Control*, ControlView*> views_;
    std::vector<toolkit::Form*> dirty_forms_;
    std::vector<toolkit::Control*> dirty_controls_;
    std::unordered_set<const toolkit::Form*> dirty_form_set_;
    std::unordered_set<const toolkit::Control*> dirty_control_set_;
    std::vector<toolkit::Form*> focus_;
    int paint_waits_ = 0;
    bool flush_posted_ = false;
    bool schedule_posted_ = false;
    bool flushing_ = false;
};

}  // namespace qvn::qt
