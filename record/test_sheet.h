// A headless main window holding the mech sheet, for the record tests.
#pragma once

#include "record/record_state.h"
#include "record/sheet_controls.h"
#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::record::testing {

struct TestSheet {
    toolkit::TestDesktop desktop;
    toolkit::Form formmain{desktop.desktop, "formmain"};
    SheetControls sheet = make_sheet_controls(formmain);
    RecordState state;
};

}  // namespace qvn::record::testing
