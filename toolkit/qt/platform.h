// The program's platform on screen: the real clock and services, and the windows that
// mirror the Desktop's forms.
//
//     QApplication app(argc, argv);
//     qvn::qt::QtPlatform platform(app);
//     qvn::toolkit::Desktop desktop(platform.clock(), platform.services());
//     platform.attach(desktop);
//     ... make the forms, start the program ...
//     return app.exec();
#pragma once

#include <memory>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "toolkit/qt/platform_services.h"

namespace qvn::qt {

class DesktopView;

// Owns the clock, the services and, once attached, the view of one Desktop. It needs a
// QApplication and sets it up for the program: the Fusion style, on which the old colours
// show, and no quitting when a window closes (the model ends the run). Declare it before
// the Desktop so that it outlives it; it never touches the Desktop when it goes.
class QtPlatform {
public:
    explicit QtPlatform(QApplication& app);
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    toolkit::Clock& clock() { return clock_; }
    toolkit::Services& services() { return services_; }

    // Starts mirroring the desktop's forms and driving its timers from the event loop.
    void attach(toolkit::Desktop& desktop);
    // Stops it; for a desktop that is to outlive the platform.
    void detach();

    void set_program_icon(const QIcon& icon);
    // Brings every window up to date now rather than at the next turn of the event loop.
    void flush();

    // The screen side of a form or control, once its form has loaded; null before, and for
    // what shows nothing (timers, the hidden file lists). Menus have an action, no widget.
    QWidget* window_of(const toolkit::Form& form) const;
    QWidget* widget_of(const toolkit::Control& control) const;
    QAction* action_of(const toolkit::Control& control) const;

private:
    QtClock clock_;
    QtServices services_;
    QIcon icon_;
    toolkit::Desktop* desktop_ = nullptr;
    std::unique_ptr<DesktopView> view_;
};

}  // namespace qvn::qt
