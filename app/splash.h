// The splash window: three pictures shown one after the other before the main window.
#pragma once

#include <array>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace qvn::app {

class Splash {
public:
    explicit Splash(toolkit::Desktop& desktop);

    toolkit::Form form;
    // Picture1(0) is on show; Picture1(1) and Picture1(2) only hold their pictures.
    std::array<toolkit::PictureBox*, 3> Picture1{};
    toolkit::Timer& Timer1;
};

}  // namespace qvn::app
