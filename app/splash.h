// The splash window: three pictures shown one after the other before the main window.
#pragma once

#include <array>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace qvn::app {

struct SplashControls {
    toolkit::Timer& Timer1;
    // Picture1(0) is on show; Picture1(1) and Picture1(2) only hold their pictures.
    std::array<toolkit::PictureBox*, 3> Picture1;
};

SplashControls make_splash_controls(toolkit::Form& form);

class Splash : public toolkit::FormBase, public SplashControls {
public:
    explicit Splash(toolkit::Desktop& desktop)
        : FormBase(desktop, "splash"), SplashControls(make_splash_controls(form)) {}
};

}  // namespace qvn::app
