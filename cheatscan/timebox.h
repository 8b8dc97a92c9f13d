// The scan settings window, timebox ("Cheat Scan"): the nine settings of the cheat scan.
#pragma once

#include <string>

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::cheatscan {

// The controls of the window: its bars at their start values, the Test buttons, the three
// alert boxes and Set and Cancel.
struct TimeBoxControls {
    toolkit::Label& Label2;
    // Scan interval.
    toolkit::HScrollBar& HScroll1;
    toolkit::Label& Label1;
    // General alert.
    toolkit::HScrollBar& HScroll2;
    toolkit::CommandButton& Command1;
    // Missile alert.
    toolkit::HScrollBar& HScroll6;
    toolkit::CommandButton& Command2;
    // The three missile limits.
    toolkit::HScrollBar& HScroll3;
    toolkit::CheckBox& checklrm;
    toolkit::Label& labellrm;
    toolkit::HScrollBar& HScroll4;
    toolkit::CheckBox& checkssrm;
    toolkit::Label& labelssrm;
    toolkit::HScrollBar& HScroll5;
    toolkit::CheckBox& checkrack;
    toolkit::Label& labelrack;

    toolkit::CommandButton& commset;
    toolkit::CommandButton& commcancel;
};

TimeBoxControls make_timebox_controls(toolkit::Form& form);

// The window with its controls. It holds no behaviour: the cheat scan wires the load, the
// closing and every handler.
class TimeBox : public toolkit::FormBase, public TimeBoxControls {
public:
    explicit TimeBox(toolkit::Desktop& desktop)
        : FormBase(desktop, "timebox"), TimeBoxControls(make_timebox_controls(form)) {}
};

// "Cheat scan will occur every 0.25 minuits.": the minutes of an interval of 15-second
// ticks, with two decimals.
std::string interval_minutes(int scaninterval);
std::string minutes_text(const std::string& minutes);

}  // namespace qvn::cheatscan
