// Setting up Qt for the program and attaching the view to the Desktop.
#include "toolkit/qt/platform.h"

#include "toolkit/qt/convert.h"
#include "toolkit/qt/desktop_view.h"

namespace qvn::qt {

QtPlatform::QtPlatform(QApplication& app) {
    app.setStyle(QStringLiteral("Fusion"));
    app.setQuitOnLastWindowClosed(false);
    // The menus, title bars and message boxes in the controls' default font.
    app.setFont(to_qfont(toolkit::Font{}));
}

// Unlike detach(), this leaves desktop_ alone: a Desktop declared after the platform is already
// destroyed by now, so even asking for its observer would read a dead object.
QtPlatform::~QtPlatform() {
    services_.set_before_modal({});
    view_.reset();
}

void QtPlatform::attach(toolkit::Desktop& desktop) {
    // A second attach first takes the old view off its desktop, so that desktop isn't left
    // pointing at a view that make_unique's result replaces.
    detach();
    desktop_ = &desktop;
    view_ = std::make_unique<DesktopView>(desktop);
    if (!icon_.isNull()) view_->set_program_icon(icon_);
    desktop.set_observer(view_.get());
    // The screen is made current behind every message box.
    services_.set_before_modal([this] { flush(); });
    // Forms made before the observer was set reported nothing to this view, so they are all marked
    // dirty here.
    view_->refresh_all();
}

void QtPlatform::detach() {
    // Comes before the view is destroyed, or the desktop would keep a dangling observer. An
    // observer that someone else has set since stays in place.
    if (desktop_ != nullptr && desktop_->observer() == view_.get()) desktop_->set_observer(nullptr);
    services_.set_before_modal({});
    view_.reset();
    desktop_ = nullptr;
}

void QtPlatform::set_program_icon(const QIcon& icon) {
    icon_ = icon;
    if (view_) view_->set_program_icon(icon);
}

void QtPlatform::flush() {
    if (view_) view_->flush();
}

QWidget* QtPlatform::window_of(const toolkit::Form& form) const {
    return view_ ? view_->window_of(form) : nullptr;
}

QWidget* QtPlatform::widget_of(const toolkit::Control& control) const {
    if (!view_) return nullptr;
    const ControlView* view = view_->view_of(control);
    return view != nullptr ? view->widget() : nullptr;
}

QAction* QtPlatform::action_of(const toolkit::Control& control) const {
    if (!view_) return nullptr;
    const ControlView* view = view_->view_of(control);
    return view != nullptr ? view->action() : nullptr;
}

}  // namespace qvn::qt
