// The scan settings window's layout, in twips, and its minutes text.
#include "cheatscan/timebox.h"

#include <charconv>

namespace qvn::cheatscan {

namespace {

using toolkit::Border;
using toolkit::Control;
using toolkit::Form;
using toolkit::Rect;

template <class T>
T& add(Form& f, Control* container, const char* name, Rect r, const char* caption = "") {
    T& control = f.add<T>(container, name);
    control.set_place(r);
    control.set_caption(caption);
    return control;
}

void bar(Form& f, Control* frame, const char* name, Rect r, int min, int max, int large,
         int start) {
    auto& b = add<toolkit::HScrollBar>(f, frame, name, r);
    b.set_range(min, max, large);
    b.set_value(start);
}

void framed_label(Form& f, Control* frame, const char* name, Rect r) {
    add<toolkit::Label>(f, frame, name, r).set_border(Border::Single);
}

}  // namespace

bool TimeBox::build(Form& f) {
    f.set_caption("Cheat Scan");
    f.set_style({.close_box = false,
                 .min_box = false,
                 .max_box = false,
                 .taskbar = false,
                 .resizable = false});
    // The lowest frame reaches 4815 twips down: the size is the client area.
    f.set_client_sized(true);
    f.set_place({0, 0, 8805, 4875});

    auto& heading = add<toolkit::Label>(f, nullptr, "Label2", {120, 240, 8535, 375},
                                        "Cheat Scan Control Pannel");
    heading.set_border(Border::Single);
    heading.set_alignment(toolkit::Alignment::Center);
    heading.set_font({.size = 13.5});

    auto& interval =
        add<toolkit::Frame>(f, nullptr, "Frame1", {120, 840, 4215, 1575}, "Scan Interval Adjust");
    bar(f, &interval, "HScroll1", {240, 480, 3735, 255}, 1, 60, 4, 1);
    add<toolkit::Label>(f, &interval, "Label1", {120, 1080, 3975, 255}).set_font({.size = 9.75});

    auto& general = add<toolkit::Frame>(f, nullptr, "Frame2", {4440, 840, 4215, 735},
                                        "General Cheat Audio Alert Adjust");
    bar(f, &general, "HScroll2", {120, 360, 1935, 255}, 0, 20, 5, 3);
    add<toolkit::CommandButton>(f, &general, "Command1", {3120, 240, 855, 375}, "Test");

    auto& missile = add<toolkit::Frame>(f, nullptr, "Frame3", {4440, 1680, 4215, 735},
                                        "Misile Rack and Misile Points Audio Alert Adjust");
    bar(f, &missile, "HScroll6", {120, 360, 1935, 255}, 50, 200, 5, 50);
    add<toolkit::CommandButton>(f, &missile, "Command2", {3120, 240, 855, 375}, "Test");

    auto& lrm = add<toolkit::Frame>(f, nullptr, "Frame4", {120, 2520, 4215, 1095},
                                    "Set Max acceptable LRM points");
    bar(f, &lrm, "HScroll3", {120, 360, 1695, 255}, 0, 80, 5, 30);
    add<toolkit::CheckBox>(f, &lrm, "checklrm", {2040, 360, 2055, 255}, "Alert on LRM points");
    framed_label(f, &lrm, "labellrm", {600, 720, 735, 255});

    auto& ssrm = add<toolkit::Frame>(f, nullptr, "Frame5", {120, 3720, 4215, 1095},
                                     "Set Max acceptable SSRM points");
    bar(f, &ssrm, "HScroll4", {120, 360, 1695, 255}, 0, 80, 5, 30);
    add<toolkit::CheckBox>(f, &ssrm, "checkssrm", {2040, 360, 1815, 255}, "Alert on SSRM points");
    framed_label(f, &ssrm, "labelssrm", {600, 720, 735, 255});

    auto& racks = add<toolkit::Frame>(f, nullptr, "Frame6", {4440, 2520, 4215, 1095},
                                      "Set Max acceptable locking misile racks");
    bar(f, &racks, "HScroll5", {120, 360, 1695, 255}, 0, 12, 5, 3);
    add<toolkit::CheckBox>(f, &racks, "checkrack", {2040, 360, 1935, 255}, "Alert on rack count");
    framed_label(f, &racks, "labelrack", {600, 720, 735, 255});

    add<toolkit::CommandButton>(f, nullptr, "commset", {6000, 3720, 855, 375}, "Set")
        .set_default(true);
    add<toolkit::CommandButton>(f, nullptr, "commcancel", {6000, 4320, 855, 375}, "Cancel")
        .set_cancel(true);
    return true;
}

TimeBox::TimeBox(toolkit::Desktop& desktop)
    : form(desktop, "timebox"),
      built_(build(form)),
      Label2(get<toolkit::Label>("Label2")),
      HScroll1(get<toolkit::HScrollBar>("HScroll1")),
      Label1(get<toolkit::Label>("Label1")),
      HScroll2(get<toolkit::HScrollBar>("HScroll2")),
      Command1(get<toolkit::CommandButton>("Command1")),
      HScroll6(get<toolkit::HScrollBar>("HScroll6")),
      Command2(get<toolkit::CommandButton>("Command2")),
      HScroll3(get<toolkit::HScrollBar>("HScroll3")),
      checklrm(get<toolkit::CheckBox>("checklrm")),
      labellrm(get<toolkit::Label>("labellrm")),
      HScroll4(get<toolkit::HScrollBar>("HScroll4")),
      checkssrm(get<toolkit::CheckBox>("checkssrm")),
      labelssrm(get<toolkit::Label>("labelssrm")),
      HScroll5(get<toolkit::HScrollBar>("HScroll5")),
      checkrack(get<toolkit::CheckBox>("checkrack")),
      labelrack(get<toolkit::Label>("labelrack")),
      commset(get<toolkit::CommandButton>("commset")),
      commcancel(get<toolkit::CommandButton>("commcancel")) {}

std::string interval_minutes(int scaninterval) {
    // Two decimals with a point in every locale; quarters of a minute are exact.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, scaninterval * 15 / 60.0,
                                         std::chars_format::fixed, 2);
    (void)ec;  // an int's quarter in fixed form with two decimals fits
    return std::string(text, end);
}

std::string minutes_text(const std::string& minutes) {
    return "Cheat scan will occur every " + minutes + " minuits.";
}

}  // namespace qvn::cheatscan
