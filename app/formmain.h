// The main window, formmain: its controls at their places, as typed references. It holds
// no behaviour; the main window, the mech commands, the start-up, the scan and the help
// wire the handlers.
#pragma once

#include <array>
#include <string_view>

#include "files/file_list.h"
#include "files/file_system.h"
#include "record/chassis.h"
#include "record/sheet_controls.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace qvn::app {

inline constexpr const char* kMainCaption = "Quorvane V 0.02.0001  Beta";

struct FormMainControls {
    toolkit::PictureBox& Picture1;
    toolkit::Label& countlabel;

    // Mech selection.
    toolkit::Frame& Frame1;
    toolkit::CommandButton& commview;
    toolkit::Label& Label1;
    toolkit::ListBox& List1;
    // The chassis buttons by chassisnum, the order of the chassis table.
    std::array<toolkit::CommandButton*, record::kChassisCount> chassisbuttons;

    // View selection.
    toolkit::CommandButton& commnotes;
    toolkit::CommandButton& criticals;
    toolkit::CommandButton& weapons;

    // Mech manipulation.
    toolkit::CommandButton& commcopy;
    toolkit::CommandButton& commmove;
    toolkit::CommandButton& commname;
    toolkit::CommandButton& commdelete;
    toolkit::CommandButton& commcancel;

    // Cheat scan.
    toolkit::CommandButton& common;
    toolkit::CheckBox& checkreset;

    // The three view panels: the sheet's two and the notes.
    record::SheetControls sheet;
    toolkit::Frame& framenotes;
    toolkit::TextBox& Text1;
    toolkit::CommandButton& commsave;
    toolkit::CommandButton& commclear;

    // The hidden folder listings.
    files::FileList& filemy;
    files::FileList& fileenemy;
    files::FileList& File1;

    toolkit::Timer& Timer1;
    toolkit::Timer& Timer2;
    toolkit::Timer& Timer3;
    toolkit::Timer& Timer4;

    // Menus.
    toolkit::Menu& exit;
    toolkit::Menu& mekdir;
    toolkit::Menu& filename;
    toolkit::Menu& mechname;
    toolkit::Menu& cheat;
    toolkit::Menu& contents;
    toolkit::Menu& search;
    toolkit::Menu& about;
    toolkit::Menu& aboutbrel;

    // The button of the chassis whose code is chassiscode; null for a code of no chassis.
    toolkit::CommandButton* chassisbutton(std::string_view chassiscode) const;
};

// Makes every control of the window on form, in the order they stand in the window.
FormMainControls make_formmain_controls(toolkit::Form& form, files::FileSystem& fs);

class FormMain : public toolkit::FormBase, public FormMainControls {
public:
    FormMain(toolkit::Desktop& desktop, files::FileSystem& fs)
        : FormBase(desktop, "formmain"), FormMainControls(make_formmain_controls(form, fs)) {}
};

}  // namespace qvn::app
