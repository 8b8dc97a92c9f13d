// A headless desktop for the toolkit's own tests: virtual clock, scripted services.
#pragma once

#include "toolkit/clock.h"
#include "toolkit/desktop.h"
#include "toolkit/services.h"

namespace qvn::toolkit {

struct TestDesktop {
    VirtualClock clock;
    ScriptedServices services{clock};
    Desktop desktop{clock, services};

    void advance(Millis ms) { toolkit::advance(desktop, clock, ms); }
};

}  // namespace qvn::toolkit
