// The folder chooser, formdirect: its controls at their places, as typed references.
#pragma once

#include "files/file_list.h"
#include "files/file_system.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::app {

struct FormDirectControls {
    toolkit::Label& Label1;
    files::DriveList& Drive1;
    files::DirList& Dir1;
    toolkit::CommandButton& Command1;  // OK
    toolkit::CommandButton& Command2;  // Cancel
};

FormDirectControls make_formdirect_controls(toolkit::Form& form, files::FileSystem& fs);

// A small window without a title bar with a drive list and a folder tree, where the user
// picks the mek folder. It holds no behaviour; the folder chooser wires the lists and the
// two buttons and does the folder work.
class FormDirect : public toolkit::FormBase, public FormDirectControls {
public:
    FormDirect(toolkit::Desktop& desktop, files::FileSystem& fs)
        : FormBase(desktop, "formdirect"), FormDirectControls(make_formdirect_controls(form, fs)) {}
};

}  // namespace qvn::app
