// The rename dialog, Formname: its controls at their places, as typed references.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::app {

// A small window without a title bar where the user types a new mech name. It holds no
// behaviour; the program object wires OK and Cancel and does the writing.
class FormName {
public:
    explicit FormName(toolkit::Desktop& desktop);

    toolkit::Form form;
    toolkit::Label& Label1;
    toolkit::Label& Label2;
    toolkit::TextBox& newnametext;
    toolkit::CommandButton& Command1;  // OK
    toolkit::CommandButton& Command2;  // Cancel
};

}  // namespace qvn::app
