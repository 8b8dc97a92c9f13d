// The scanner window's layout, in twips.
#include "cheatscan/scanner.h"

namespace qvn::cheatscan {

namespace {

// The full byte is the lowest one, as in a Windows COLORREF; read as RRGGBB the same number would
// be blue.
constexpr toolkit::Color kRedText = 0x0000FF;

toolkit::Form& styled(toolkit::Form& f) {
    f.set_caption("QVN Scanner");
    f.set_style({.max_box = false, .resizable = false});
    // The button stands below what a title bar would leave of the outer size.
    f.set_client_sized(true);
    // The button ends at 1320 + 375 = 1695, which leaves 45 twips below it. Its side margins are
    // equal: 1320 + 1455 + 1320 = 4095.
    f.set_place({0, 0, 4095, 1740});
    return f;
}

toolkit::Label& heading(toolkit::Form& f, const char* name, const char* caption,
                        toolkit::Rect place, double points) {
    auto& label = f.add<toolkit::Label>(nullptr, name);
    label.set_caption(caption);
    label.set_place(place);
    label.set_border(toolkit::Border::Single);
    label.set_alignment(toolkit::Alignment::Center);
    label.set_font({.name = "Arial", .size = points, .bold = true, .italic = true});
    return label;
}

toolkit::CommandButton& deactivate(toolkit::Form& f) {
    auto& button = f.add<toolkit::CommandButton>(nullptr, "Command1");
    button.set_caption("Deactivate");
    button.set_place({1320, 1320, 1455, 375});
    return button;
}

}  // namespace

// Members are built in the order the class declares them, so styled(form) inside Label1's
// initializer sets up the window before any control is added. Moving Label2 or Command1 ahead of
// Label1 in the class would break that. The references point at controls created on the form.
Scanner::Scanner(toolkit::Desktop& desktop)
    : form(desktop, "Scanner"),
      Label1(heading(styled(form), "Label1", "Quorvane", {120, 120, 3855, 495}, 20.25)),
      Label2(heading(form, "Label2", "Cheat Scan Active", {120, 720, 3855, 375}, 15.75)),
      Command1(deactivate(form)) {
    Label2.set_forecolor(kRedText);
}

}  // namespace qvn::cheatscan
