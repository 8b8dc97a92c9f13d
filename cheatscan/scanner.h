// The scanner window: the small window on show while the cheat scan runs.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::cheatscan {

// The layout of the "QVN Scanner" window and its three controls. It holds no behaviour:
// the cheat scan wires "Deactivate", the load and the closing.
class Scanner {
public:
    explicit Scanner(toolkit::Desktop& desktop);

    toolkit::Form form;
    toolkit::Label& Label1;
    toolkit::Label& Label2;
    toolkit::CommandButton& Command1;
};

}  // namespace qvn::cheatscan
