// The scan settings window's layout, in twips, and its minutes text.
#include "cheatscan/timebox.h"

#include <charconv>

#include "cheatscan/alerts.h"

namespace qvn::cheatscan {

namespace {

using toolkit::Border;
using toolkit::Control;
using toolkit::Form;
using toolkit::Rect;

// A null container puts the control straight on the form. Inside a frame, r counts from the
// frame's corner, which is why bars in different frames can share the same place. T must offer
// set_caption even when no caption is given, as the empty default is set too.
template <class T>
T& add(Form& f, Control* container, const char* name, Rect r, const char* caption = "") {
    T& control = f.add<T>(container, name);
    control.set_place(r);
    control.set_caption(caption);
    return control;
}

// The range goes in before the start value, so that the value is held against this bar's own
// limits. No handler is wired yet at this point, so start values don't reach the settings;
// timebox_Load later puts the settings on the bars.
toolkit::HScrollBar& bar(Form& f, Control* frame, const char* name, Rect r, int min, int max,
                         int large, int start) {
    auto& b = add<toolkit::HScrollBar>(f, frame, name, r);
    b.set_range(min, max, large);
    b.set_value(start);
    return b;
}

toolkit::Label& framed_label(Form& f, Control* frame, const char* name, Rect r) {
    auto& l = add<toolkit::Label>(f, frame, name, r);
    l.set_border(Border::Single);
    return l;
}

}  // namespace

// Called from TimeBox's constructor after FormBase has made the form. CheatScan wires the handlers
// once this has returned.
TimeBoxControls make_timebox_controls(Form& f) {
    f.set_caption("Cheat Scan");
    // With no close box on the title bar, the window is left through Set or Cancel.
    f.set_style({.close_box = false,
                 .min_box = false,
                 .max_box = false,
                 .taskbar = false,
                 .resizable = false});
    // The lowest frame reaches 4815 twips down: the size is the client area.
    f.set_client_sized(true);
    // The right-hand frames end at 4440 + 4215 = 8655 twips, which leaves 150 beside them and 60
    // below the lowest frame.
    f.set_place({0, 0, 8805, 4875});

    auto& heading = add<toolkit::Label>(f, nullptr, "Label2", {120, 240, 8535, 375},
                                        "Cheat Scan Control Pannel");
    heading.set_border(Border::Single);
    heading.set_alignment(toolkit::Alignment::Center);
    heading.set_font({.size = 13.5});

    auto& interval =
        add<toolkit::Frame>(f, nullptr, "Frame1", {120, 840, 4215, 1575}, "Scan Interval Adjust");
    // Counted in 15-second ticks: 1 to 60 stands for 0.25 to 15 minutes. The lower end is 1
    // because a pass needs at least one tick.
    auto& hscroll1 = bar(f, &interval, "HScroll1", {240, 480, 3735, 255}, 1, 60, 4, 1);
    auto& label1 = add<toolkit::Label>(f, &interval, "Label1", {120, 1080, 3975, 255});
    label1.set_font({.size = 9.75});

    auto& general = add<toolkit::Frame>(f, nullptr, "Frame2", {4440, 840, 4215, 735},
                                        "General Cheat Audio Alert Adjust");
    // The limits are the same constants that general_pattern clamps to, so a step shown on the bar
    // is played unchanged. The missile bar shares its range with missile_pattern in the same way.
    auto& hscroll2 = bar(f, &general, "HScroll2", {120, 360, 1935, 255}, kAlertStepRange.min,
                         kAlertStepRange.max, 5, 3);
    auto& command1 =
        add<toolkit::CommandButton>(f, &general, "Command1", {3120, 240, 855, 375}, "Test");

    auto& missile = add<toolkit::Frame>(f, nullptr, "Frame3", {4440, 1680, 4215, 735},
                                        "Misile Rack and Misile Points Audio Alert Adjust");
    auto& hscroll6 = bar(f, &missile, "HScroll6", {120, 360, 1935, 255}, kMissilePauseRange.min,
                         kMissilePauseRange.max, 5, 50);
    auto& command2 =
        add<toolkit::CommandButton>(f, &missile, "Command2", {3120, 240, 855, 375}, "Test");

    auto& lrm = add<toolkit::Frame>(f, nullptr, "Frame4", {120, 2520, 4215, 1095},
                                    "Set Max acceptable LRM points");
    // The limit itself is still accepted: at 30, a total of 30 passes and 31 alerts, provided the
    // box beside it is ticked. At 0 a single point is enough. The SSRM bar works alike.
    auto& hscroll3 = bar(f, &lrm, "HScroll3", {120, 360, 1695, 255}, 0, 80, 5, 30);
    auto& checklrm =
        add<toolkit::CheckBox>(f, &lrm, "checklrm", {2040, 360, 2055, 255}, "Alert on LRM points");
    // Stays empty until timebox_Load writes the limit into it; after that the bar's Change handler
    // keeps it in step.
    auto& labellrm = framed_label(f, &lrm, "labellrm", {600, 720, 735, 255});

    auto& ssrm = add<toolkit::Frame>(f, nullptr, "Frame5", {120, 3720, 4215, 1095},
                                     "Set Max acceptable SSRM points");
    auto& hscroll4 = bar(f, &ssrm, "HScroll4", {120, 360, 1695, 255}, 0, 80, 5, 30);
    auto& checkssrm = add<toolkit::CheckBox>(f, &ssrm, "checkssrm", {2040, 360, 1815, 255},
                                             "Alert on SSRM points");
    auto& labelssrm = framed_label(f, &ssrm, "labelssrm", {600, 720, 735, 255});

    auto& racks = add<toolkit::Frame>(f, nullptr, "Frame6", {4440, 2520, 4215, 1095},
                                      "Set Max acceptable locking misile racks");
    // Counts racks, not points: at 3 the fourth rack sets off the alert.
    auto& hscroll5 = bar(f, &racks, "HScroll5", {120, 360, 1695, 255}, 0, 12, 5, 3);
    auto& checkrack = add<toolkit::CheckBox>(f, &racks, "checkrack", {2040, 360, 1935, 255},
                                             "Alert on rack count");
    auto& labelrack = framed_label(f, &racks, "labelrack", {600, 720, 735, 255});

    auto& commset =
        add<toolkit::CommandButton>(f, nullptr, "commset", {6000, 3720, 855, 375}, "Set");
    auto& commcancel =
        add<toolkit::CommandButton>(f, nullptr, "commcancel", {6000, 4320, 855, 375}, "Cancel");
    // Enter presses Set and Esc presses Cancel.
    commset.set_default(true);
    commcancel.set_cancel(true);
    // Designated initializers must follow the order in which TimeBoxControls declares its members,
    // so HScroll6 comes before HScroll3. The members are references, so a control left out here
    // doesn't compile.
    return TimeBoxControls{
        .Label2 = heading,
        .HScroll1 = hscroll1,
        .Label1 = label1,
        .HScroll2 = hscroll2,
        .Command1 = command1,
        .HScroll6 = hscroll6,
        .Command2 = command2,
        .HScroll3 = hscroll3,
        .checklrm = checklrm,
        .labellrm = labellrm,
        .HScroll4 = hscroll4,
        .checkssrm = checkssrm,
        .labelssrm = labelssrm,
        .HScroll5 = hscroll5,
        .checkrack = checkrack,
        .labelrack = labelrack,
        .commset = commset,
        .commcancel = commcancel,
    };
}

// Gives the bare number, which HScroll1_Change keeps in state.intervaltext before minutes_text
// puts the sentence around it. An interval of 7 gives "1.75", and 60 gives "15.00".
std::string interval_minutes(int scaninterval) {
    // Two decimals with a point in every locale; quarters of a minute are exact.
    char text[32];
    // Dividing by 60.0 keeps the fraction; with an integer 60, an interval of 1 would come out as
    // 0.00.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, scaninterval * 15 / 60.0,
                                         std::chars_format::fixed, 2);
    (void)ec;  // an int's quarter in fixed form with two decimals fits
    // to_chars writes no terminating null, so the string is built from the start and end pointers.
    return std::string(text, end);
}

std::string minutes_text(const std::string& minutes) {
    return "Cheat scan will occur every " + minutes + " minuits.";
}

}  // namespace qvn::cheatscan
