// The scanner window: the small window on show while the cheat scan runs.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::cheatscan {

struct ScannerControls {
    toolkit::Label& Label1;
    toolkit::Label& Label2;
    toolkit::CommandButton& Command1;
};

ScannerControls make_scanner_controls(toolkit::Form& form);

// The "QVN Scanner" window and its three controls. It holds no behaviour: the cheat scan
// wires "Deactivate", the load and the closing.
class Scanner : public toolkit::FormBase, public ScannerControls {
public:
    explicit Scanner(toolkit::Desktop& desktop)
        : FormBase(desktop, "Scanner"), ScannerControls(make_scanner_controls(form)) {}
};

}  // namespace qvn::cheatscan
