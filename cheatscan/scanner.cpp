// The scanner window's layout, in twips.
#include "cheatscan/scanner.h"

namespace qvn::cheatscan {

namespace {

// Red is the low byte here: the order is blue, green, red.
constexpr toolkit::Color kRedText = 0x0000FF;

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

// Centred in the window: 1320 on the left, 1455 wide and 1320 on the right make 4095.
toolkit::CommandButton& deactivate(toolkit::Form& f) {
    auto& button = f.add<toolkit::CommandButton>(nullptr, "Command1");
    button.set_caption("Deactivate");
    button.set_place({1320, 1320, 1455, 375});
    return button;
}

}  // namespace

// Runs while Scanner's bases are being built. FormBase stands first in its base list, so the form
// already exists when the controls are added and their references stored.
ScannerControls make_scanner_controls(toolkit::Form& f) {
    f.set_caption("QVN Scanner");
    f.set_style({.max_box = false, .resizable = false});
    // The button stands below what a title bar would leave of the outer size.
    f.set_client_sized(true);
    // The headings leave 120 twips on either side (120 + 3855 + 120), and the button ends at 1320
    // + 375 = 1695, 45 above the lower edge.
    f.set_place({0, 0, 4095, 1740});
    toolkit::Label& label1 = heading(f, "Label1", "Quorvane", {120, 120, 3855, 495}, 20.25);
    toolkit::Label& label2 =
        heading(f, "Label2", "Cheat Scan Active", {120, 720, 3855, 375}, 15.75);
    label2.set_forecolor(kRedText);
    return ScannerControls{.Label1 = label1, .Label2 = label2, .Command1 = deactivate(f)};
}

}  // namespace qvn::cheatscan
