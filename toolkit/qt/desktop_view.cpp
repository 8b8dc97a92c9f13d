// Mirroring the model onto widgets, the user's input and the timers.
#include "toolkit/qt/desktop_view.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace qvn::qt {

namespace {

// While a handler holds the thread in a message box's own event loop the model takes no
// tick; look again this much later.
constexpr int kRetryMs = 10;
// A tick waits for the windows to be painted, a turn of the loop at a time, but not for a
// window that the window system never shows (minimised, say).
constexpr int kPaintWaitMs = 1;
constexpr int kMostPaintWaits = 200;
// A far tick is looked at again after a day; the next look sets the timer anew.
constexpr toolkit::Millis kLongestWaitMs = 24 * 60 * 60 * 1000;

}  // namespace

// Drops the user's input to a disabled form's window before any widget sees it, so that
// the window need not be disabled in Qt, which would grey every text and picture in it.
class DesktopView::InputFilter final : public QObject {
public:
    explicit InputFilter(const DesktopView& view) : view_(view) {}
    bool eventFilter(QObject* receiver, QEvent* event) override {
        return view_.blocks(receiver, *event);
    }

private:
    const DesktopView& view_;
};

DesktopView::DesktopView(toolkit::Desktop& desktop)
    : desktop_(desktop), input_filter_(std::make_unique<InputFilter>(*this)) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(input_filter_.get());
    }
    tick_timer_.setSingleShot(true);
    tick_timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick_timer_, &QTimer::timeout, &context_, [this] { tick(); });
}

DesktopView::~DesktopView() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(input_filter_.get());
    }
    tick_timer_.stop();
    views_.clear();
    windows_.clear();
}

void DesktopView::set_program_icon(const QIcon& icon) {
    icon_ = icon;
    for (auto& [form, window] : windows_)
        window->set_program_icon(icon_);
}

void DesktopView::refresh_all() {
    for (toolkit::Form* form : desktop_.forms())
        form_changed(*form);
    post_schedule();
}

FormWindow* DesktopView::window_of(const toolkit::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

ControlView* DesktopView::view_of(const toolkit::Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second;
}

void DesktopView::control_changed(toolkit::Control& control) {
    if (dirty_control_set_.insert(&control).second) dirty_controls_.push_back(&control);
    post_flush();
}

void DesktopView::form_changed(toolkit::Form& form) {
    if (dirty_form_set_.insert(&form).second) dirty_forms_.push_back(&form);
    post_flush();
}

void DesktopView::focus_requested(toolkit::Form& form) {
    // After the flush: the form may have been shown in the same handler.
    focus_.push_back(&form);
    post_flush();
}

void DesktopView::timers_changed() {
    post_schedule();
}

void DesktopView::quit_requested() {
    // Not quit(): that asks every window to close first, and ours leave their closing to
    // the model, so Qt would refuse. The model has decided; the loop ends with status 0.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void DesktopView::control_input(toolkit::Control& control, const std::function<void()>& input) {
    prune();
    if (views_.find(&control) == views_.end()) return;
    // A handler runs to its end before the next event is taken; a message box's own loop
    // lets nothing else through.
    if (!desktop_.in_handler()) input();
    // The model may have refused the input or made more of it: show what it holds.
    control_changed(control);
}

void DesktopView::form_input(toolkit::Form& form, const std::function<void()>& input) {
    if (!alive(&form) || desktop_.in_handler()) return;
    input();
    form_changed(form);
}

void DesktopView::post_flush() {
    if (flush_posted_) return;
    flush_posted_ = true;
    QMetaObject::invokeMethod(
        &context_, [this] { flush(); }, Qt::QueuedConnection);
}

void DesktopView::post_schedule() {
    if (schedule_posted_) return;
    schedule_posted_ = true;
    QMetaObject::invokeMethod(
        &context_, [this] { schedule_timers(); }, Qt::QueuedConnection);
}

void DesktopView::schedule_timers() {
    schedule_posted_ = false;
    const std::optional<toolkit::Millis> due = desktop_.next_due();
    if (!due) {
        tick_timer_.stop();
        return;
    }
    const toolkit::Millis wait =
        std::clamp<toolkit::Millis>(*due - desktop_.clock().now(), 0, kLongestWaitMs);
    tick_timer_.start(static_cast<int>(wait));
}

void DesktopView::tick() {
    if (desktop_.in_handler()) {
        tick_timer_.start(kRetryMs);
        return;
    }
    // A handler may hold the thread for seconds (a scan pass with its alert): what the
    // last one changed is painted and on screen first.
    flush();
    if (unpainted() && paint_waits_ < kMostPaintWaits) {
        ++paint_waits_;
        tick_timer_.start(kPaintWaitMs);
        return;
    }
    paint_waits_ = 0;
    desktop_.run_due_timers();
    schedule_timers();
}

bool DesktopView::unpainted() const {
    for (const auto& [form, window] : windows_) {
        if (window->isVisible() && !window->painted()) return true;
    }
    return false;
}

FormWindow* DesktopView::disabled_window(const FormWindow* besides) const {
    for (const auto& [form, window] : windows_) {
        if (window.get() != besides && window->isVisible() && !form->enabled()) {
            return window.get();
        }
    }
    return nullptr;
}

bool DesktopView::blocks(QObject* receiver, const QEvent& event) const {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::TouchBegin:
            break;
        default:
            return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (widget == nullptr) return false;
    const auto* window = dynamic_cast<const FormWindow*>(widget->window());
    if (window == nullptr) return false;
    // Only a living form is read.
    auto it = windows_.find(&window->form());
    return it != windows_.end() && it->second.get() == window && alive(it->first) &&
           !window->form().enabled();
}

bool DesktopView::alive(const toolkit::Form* form) const {
    const auto& forms = desktop_.forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

void DesktopView::prune() {
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (alive(it->first)) {
            ++it;
            continue;
        }
        for (const auto& view : it->second->views())
            views_.erase(&view->control());
        // Later: the input that found the form gone may come from this very window.
        FormWindow* window = it->second.release();
        window->hide();
        window->deleteLater();
        it = windows_.erase(it);
    }
}

FormWindow& DesktopView::build(toolkit::Form& form) {
    auto window = std::make_unique<FormWindow>(form, *this);
    for (const auto& view : window->views())
        views_[&view->control()] = view.get();
    if (!icon_.isNull()) window->set_program_icon(icon_);
    FormWindow& ref = *window;
    windows_[&form] = std::move(window);
    return ref;
}

void DesktopView::flush() {
    if (flushing_) return;
    flushing_ = true;
    flush_posted_ = false;
    prune();
    const std::vector<toolkit::Form*> forms = std::exchange(dirty_forms_, {});
    const std::vector<toolkit::Control*> controls = std::exchange(dirty_controls_, {});
    const std::vector<toolkit::Form*> focus = std::exchange(focus_, {});
    dirty_form_set_.clear();
    dirty_control_set_.clear();

    // A form's window is built at its first load, its controls as they are by then.
    for (toolkit::Form* form : forms) {
        if (alive(form) && form->loaded() && window_of(*form) == nullptr) build(*form);
    }
    // Only controls with a view of a living form are read.
    for (const toolkit::Control* control : controls) {
        if (auto it = views_.find(control); it != views_.end()) it->second->sync();
    }
    // Windows last, so that each shows with its controls up to date. A window that opens
    // while another stands disabled is the dialog that disabled it.
    for (toolkit::Form* form : forms) {
        if (!alive(form)) continue;
        if (FormWindow* window = window_of(*form)) window->sync(disabled_window(window));
    }
    for (toolkit::Form* form : focus) {
        if (!alive(form)) continue;
        FormWindow* window = window_of(*form);
        if (window != nullptr && window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }
    flushing_ = false;
}

}  // namespace qvn::qt
