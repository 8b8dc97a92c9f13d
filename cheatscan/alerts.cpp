// The beep patterns.
#include "cheatscan/alerts.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/tell.h"

namespace qvn::cheatscan {

namespace {

constexpr int kGeneralBeeps = 26;
constexpr int kBurstBeeps = 11;

// A setting without a value ends at range.min: no pause for alertstep, 50 ms for missilepause.
int within(const app::Setting& setting, PauseRange range) {
    return std::clamp(app::value_of(setting), range.min, range.max);
}

}  // namespace

void general_pattern(toolkit::Desktop& desktop, const app::Setting& alertstep) {
    for (int i = 0; i < kGeneralBeeps; ++i) {
        // Sleeping before the beep makes the gaps grow: with a step of 5 they are 0, 5, 10 up to
        // 125 ms, 1625 ms in all.
        desktop.sleep(i * within(alertstep, kAlertStepRange));
        desktop.beep();
    }
}

void missile_pattern(toolkit::Desktop& desktop, int bursts, const app::Setting& missilepause) {
    for (int burst = 0; burst < bursts; ++burst) {
        for (int beep = 0; beep < kBurstBeeps; ++beep)
            desktop.beep();
        // The last burst is followed by its pause too, so nine bursts at 100 ms return after 900
        // ms.
        desktop.sleep(within(missilepause, kMissilePauseRange));
    }
}

void SilenceNotice::tell_if_silent(toolkit::Desktop& desktop) {
    // An empty result means that sound works; otherwise it holds the reason that goes into the
    // message.
    const std::optional<std::string> why = desktop.sound_unavailable();
    if (!why) {
        told_ = false;
        return;
    }
    if (told_) return;
    told_ = true;
    app::tell(desktop,
              "The cheat alarm cannot sound: " + *why +
                  ". The scan still stops and brings this window back when it finds a cheat.",
              "Cheat Scan");
}

}  // namespace qvn::cheatscan
