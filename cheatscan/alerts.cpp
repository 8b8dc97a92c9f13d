// The beep patterns.
#include "cheatscan/alerts.h"

#include <algorithm>

namespace qvn::cheatscan {

namespace {

constexpr int kGeneralBeeps = 26;
constexpr int kBurstBeeps = 11;

// A damaged settings file may hold a negative step; a pause is never below 0 ms.
void pause(toolkit::Desktop& desktop, int ms) {
    desktop.sleep(std::max(0, ms));
}

}  // namespace

void general_pattern(toolkit::Desktop& desktop, const app::Setting& alertstep) {
    for (int i = 0; i < kGeneralBeeps; ++i) {
        pause(desktop, i * app::value_of(alertstep));
        desktop.beep();
    }
}

void missile_pattern(toolkit::Desktop& desktop, int bursts, const app::Setting& missilepause) {
    for (int burst = 0; burst < bursts; ++burst) {
        for (int beep = 0; beep < kBurstBeeps; ++beep)
            desktop.beep();
        pause(desktop, app::value_of(missilepause));
    }
}

}  // namespace qvn::cheatscan
