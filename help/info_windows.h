// The two information windows of the Help menu: the About window aboutqvn and the maker's
// window infobrel, laid out in twips.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::help {

// What the program does, with the logo and a "Done" button. Layout only; Help wires it.
class AboutQvn {
public:
    explicit AboutQvn(toolkit::Desktop& desktop);

    toolkit::Form form;
    toolkit::PictureBox& Image1;
    toolkit::CommandButton& Command1;
};

// The maker's name, mission statement and web address, with a "Done" button and no close
// box. Layout only; Help wires it.
class InfoBrel {
public:
    explicit InfoBrel(toolkit::Desktop& desktop);

    toolkit::Form form;
    toolkit::PictureBox& Image1;
    toolkit::CommandButton& Command1;
};

}  // namespace qvn::help
