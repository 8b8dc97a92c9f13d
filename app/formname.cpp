// The rename dialog's layout, in twips.
#include "app/formname.h"

namespace qvn::app {

namespace {

using toolkit::Alignment;
using toolkit::Form;

// No title bar: the program doesn't place the dialog and it can't be dragged.
Form& styled(Form& f) {
    f.set_style(toolkit::kBareDialog);
    f.set_place({2910, 2685, 3465, 2205});
    return f;
}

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

toolkit::TextBox& text_box(Form& f) {
    auto& t = f.add<toolkit::TextBox>(nullptr, "newnametext");
    t.set_place({360, 960, 2775, 375});
    return t;
}

}  // namespace

FormName::FormName(toolkit::Desktop& desktop)
    : form(desktop, "Formname"),
      Label1(label(styled(form), "Label1", "Enter new name.", {360, 120, 2775, 255})),
      Label2(label(form, "Label2", "(25 Characters max)", {360, 480, 2775, 255})),
      newnametext(text_box(form)),
      Command1(button(form, "Command1", "OK", {360, 1680, 975, 375})),
      Command2(button(form, "Command2", "Cancel", {2160, 1680, 975, 375})) {
    Label1.set_font({.size = 12});
    Command1.set_default(true);
    Command2.set_cancel(true);
}

}  // namespace qvn::app
