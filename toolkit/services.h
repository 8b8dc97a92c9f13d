// The few platform services the windows call besides their controls: message box, beep,
// whether a beep can be heard, and the size of the full-screen client area. The Qt binding
// gives the real ones; tests use ScriptedServices, which answers message boxes from a script
// and records every beep.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/clock.h"

namespace qvn::toolkit {

// Message box styles are the old numeric ones; 276 is Yes/No, No as default, stop icon.
inline constexpr int kStyleYesNoStopDefaultNo = 276;
// An OK button and the exclamation icon.
inline constexpr int kStyleOkExclamation = 48;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

struct ScreenSize {
    int width = 1024;  // pixels
    int height = 711;
};

class Services {
public:
    virtual ~Services() = default;
    // Modal; returns kAnswerYes or kAnswerNo, or kAnswerOk for a box with OK alone.
    virtual int message_box(const std::string& text, const std::string& title, int style) = 0;
    // Returns once the beep has had its time, so that a pause asked next comes after it.
    virtual void beep() = 0;
    // Why no beep can be heard now (no sound server, no device), or nothing when they can.
    virtual std::optional<std::string> sound_unavailable() = 0;
    virtual ScreenSize screen() const = 0;
};

// Headless services: a queue of answers, a record of what was asked and beeped.
class ScriptedServices final : public Services {
public:
    struct Message {
        std::string title;
        std::string text;
        int style = 0;
    };

    explicit ScriptedServices(const Clock& clock) : clock_(clock) {}

    int message_box(const std::string& text, const std::string& title, int style) override {
        messages_.push_back({title, text, style});
        if (style == kStyleOkExclamation) return kAnswerOk;
        if (answers_.empty()) return kAnswerNo;
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void beep() override { beeps_.push_back(clock_.now()); }
    std::optional<std::string> sound_unavailable() override { return silent_because_; }
    ScreenSize screen() const override { return screen_; }

    void set_screen(ScreenSize s) { screen_ = s; }
    // Beeps are still recorded while the platform says none can be heard.
    void set_sound_unavailable(std::optional<std::string> why) { silent_because_ = std::move(why); }
    void queue_answer(int answer) { answers_.push_back(answer); }
    // What happened since the last take_*: each call hands over and forgets.
    std::vector<Millis> take_beeps() { return std::exchange(beeps_, {}); }
    std::vector<Message> take_messages() { return std::exchange(messages_, {}); }

private:
    const Clock& clock_;
    ScreenSize screen_;
    std::optional<std::string> silent_because_;
    std::deque<int> answers_;
    std::vector<Millis> beeps_;
    std::vector<Message> messages_;
};

}  // namespace qvn::toolkit
