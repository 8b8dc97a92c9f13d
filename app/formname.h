// The rename dialog, Formname: its controls at their places, as typed references.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::app {

struct FormNameControls {
    toolkit::Label& Label1;
    toolkit::Label& Label2;
    toolkit::TextBox& newnametext;
    toolkit::CommandButton& Command1;  // OK
    toolkit::CommandButton& Command2;  // Cancel
};

FormNameControls make_formname_controls(toolkit::Form& form);

// A small window without a title bar where the user types a new mech name. It holds no
// behaviour; the rename dialog wires OK and Cancel and does the writing.
class FormName : public toolkit::FormBase, public FormNameControls {
public:
    explicit FormName(toolkit::Desktop& desktop)
        : FormBase(desktop, "Formname"), FormNameControls(make_formname_controls(form)) {}
};

}  // namespace qvn::app
