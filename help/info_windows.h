// The two information windows of the Help menu: the About window aboutqvn and the maker's
// window infobrel, laid out in twips.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::help {

// The controls of either information window.
struct InfoControls {
    toolkit::PictureBox& Image1;
    toolkit::CommandButton& Command1;
};

InfoControls make_aboutqvn_controls(toolkit::Form& form);
InfoControls make_infobrel_controls(toolkit::Form& form);

// What the program does, with the logo and a "Done" button. Layout only; Help wires it.
class AboutQvn : public toolkit::FormBase, public InfoControls {
public:
    explicit AboutQvn(toolkit::Desktop& desktop)
        : FormBase(desktop, "aboutqvn"), InfoControls(make_aboutqvn_controls(form)) {}
};

// The maker's name, mission statement and web address, with a "Done" button and no close
// box. Layout only; Help wires it.
class InfoBrel : public toolkit::FormBase, public InfoControls {
public:
    explicit InfoBrel(toolkit::Desktop& desktop)
        : FormBase(desktop, "infobrel"), InfoControls(make_infobrel_controls(form)) {}
};

}  // namespace qvn::help
