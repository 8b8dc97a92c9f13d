// The rename dialog's layout, in twips.
#include "app/formname.h"

namespace qvn::app {

namespace {

using toolkit::Alignment;
using toolkit::Form;

// Builds the rename dialog's form: label and button each add one control straight to the form with
// its place and caption, and make_formname_controls calls them and returns references to the
// results. Those references must not be used after the form is gone. What the user types stays in
// newnametext for the code that handles OK.
toolkit::Label& label(Form& f, const char* name, const char* caption, toolkit::Rect r) {
    auto& l = f.add<toolkit::Label>(nullptr, name);
    l.set_place(r);
    l.set_caption(caption);
    l.set_alignment(Alignment::Center);
    return l;
}

toolkit::CommandButton& button(Form& f, const char* name, const char* caption, toolkit::Rect r) {
    auto& b = f.add<toolkit::CommandButton>(nullptr, name);
    b.set_place(r);
    b.set_caption(caption);
    return b;
}

}  // namespace

FormNameControls make_formname_controls(Form& f) {
    // No title bar: the program doesn't place the dialog and it can't be dragged.
    f.set_style(toolkit::kBareDialog);
    // Labels, text box and the Cancel button share a right edge at 3135 (360 + 2775 and 2160 +
    // 975), so a change of width has to move them together.
    f.set_place({2910, 2685, 3465, 2205});
    toolkit::Label& label1 = label(f, "Label1", "Enter new name.", {360, 120, 2775, 255});
    label1.set_font({.size = 12});
    toolkit::Label& label2 = label(f, "Label2", "(25 Characters max)", {360, 480, 2775, 255});
    auto& text = f.add<toolkit::TextBox>(nullptr, "newnametext");
    text.set_place({360, 960, 2775, 375});
    toolkit::CommandButton& ok = button(f, "Command1", "OK", {360, 1680, 975, 375});
    // Enter presses the default button and Escape the cancel button, so the dialog can be answered
    // from the keyboard.
    ok.set_default(true);
    toolkit::CommandButton& cancel = button(f, "Command2", "Cancel", {2160, 1680, 975, 375});
    cancel.set_cancel(true);
    return FormNameControls{
        .Label1 = label1,
        .Label2 = label2,
        .newnametext = text,
        .Command1 = ok,
        .Command2 = cancel,
    };
}

}  // namespace qvn::app
