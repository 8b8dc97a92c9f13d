// The folder chooser, formdirect: its controls at their places, as typed references.
#pragma once

#include "files/file_list.h"
#include "files/file_system.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::app {

// A small window without a title bar with a drive list and a folder tree, where the user
// picks the mek folder. It holds no behaviour; the program object wires the lists and the
// two buttons and does the folder work.
class FormDirect {
public:
    FormDirect(toolkit::Desktop& desktop, files::FileSystem& fs);

    toolkit::Form form;
    toolkit::Label& Label1;
    files::DriveList& Drive1;
    files::DirList& Dir1;
    toolkit::CommandButton& Command1;  // OK
    toolkit::CommandButton& Command2;  // Cancel
};

}  // namespace qvn::app
