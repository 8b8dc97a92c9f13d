// The real clock and platform services behind the Desktop when the program runs on screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QElapsedTimer>

#include "toolkit/clock.h"
#include "toolkit/qt/sound_server_beep.h"
#include "toolkit/services.h"

namespace qvn::qt {

// Milliseconds since the clock was made. Sleep blocks the thread and takes no event, so no
// window is painted and no timer ticks while a handler sleeps.
class QtClock final : public toolkit::Clock {
public:
    QtClock();
    toolkit::Millis now() const override;
    void sleep(toolkit::Millis ms) override;

private:
    QElapsedTimer elapsed_;
};

// The message box and the screen's size from Qt, the beep through the sound server with
// the X bell where none answers. The message box is modal over the whole program; before it
// shows, the windows are brought up to date behind it.
class QtServices final : public toolkit::Services {
public:
    int message_box(const std::string& text, const std::string& title, int style) override;
    void beep() override;
    std::optional<std::string> sound_unavailable() override;
    toolkit::ScreenSize screen() const override;

    // Runs just before a message box shows.
    void set_before_modal(std::function<void()> hook) { before_modal_ = std::move(hook); }

private:
    std::function<void()> before_modal_;
    SoundServerBeep sound_;
};

}  // namespace qvn::qt
