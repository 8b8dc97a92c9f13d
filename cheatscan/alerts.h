// The two beep patterns of the cheat scan, as the alerts and the Test buttons play them.
#pragma once

#include "app/settings.h"
#include "toolkit/desktop.h"

namespace qvn::cheatscan {

// Bursts of the missile pattern: the alert plays nine, its Test button seven.
inline constexpr int kAlertBursts = 9;
inline constexpr int kTestBursts = 7;

// The ranges of the two settings, in ms, as the scan settings window's bars hold them. A
// pattern takes a setting outside its range (a damaged settings file) to the range's
// nearer end, so that no alert can hold the program for longer than the bars allow.
struct PauseRange {
    int min;
    int max;
};
inline constexpr PauseRange kAlertStepRange{0, 20};
inline constexpr PauseRange kMissilePauseRange{50, 200};

// 26 beeps; before beep i a pause of i x alertstep ms, so the first sounds at once. The
// step is read at each pause. Plays and stops nothing else.
void general_pattern(toolkit::Desktop& desktop, const app::Setting& alertstep);

// bursts x (11 beeps back to back, then a pause of missilepause ms), read at each pause.
void missile_pattern(toolkit::Desktop& desktop, int bursts, const app::Setting& missilepause);

// Tells the user, in a message box, that the alarm cannot sound and why, when the platform
// says no beep can be heard. Once: not again until sound has come back and gone again, so
// that each Activate and Test does not repeat it. It plays nothing and stops nothing.
class SilenceNotice {
public:
    void tell_if_silent(toolkit::Desktop& desktop);

private:
    bool told_ = false;
};

}  // namespace qvn::cheatscan
