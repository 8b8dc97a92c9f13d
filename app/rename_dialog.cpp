// The rename dialog's handlers.
#include "app/rename_dialog.h"

#include "app/tell.h"
#include "files/ansi.h"
#include "files/path.h"
#include "record/rename.h"

namespace qvn::app {

// The main window's Name button is wired here too and its handler captures this, so the dialog
// object must live as long as that button can be clicked.
RenameDialog::RenameDialog(MainWindow& main, toolkit::Desktop& desktop, files::FileSystem& fs,
                           const Settings& settings, record::RecordState& record)
    : formname(desktop),
      main_(main),
      desktop_(desktop),
      fs_(fs),
      settings_(settings),
      record_(record) {
    FormName& d = formname;
    d.form.on_load = [this] { Formname_Load(); };
    d.form.on_unload = [this] { Formname_Unload(); };
    d.Command1.on_click = [this] { Command1_Click(); };
    d.Command2.on_click = [this] { Command2_Click(); };
    main_.formmain.commname.on_click = [this] { formname.form.show(); };
}

// The selection is read only when OK is pressed, so the main window is disabled meanwhile to keep
// the user from selecting another mech.
void RenameDialog::Formname_Load() {
    main_.formmain.form.set_enabled(false);
    formname.newnametext.set_text("");
}

// OK and Cancel take these steps themselves before they call unload(). Each step sets a state and
// toggles nothing, so repeating them here does no more.
void RenameDialog::Formname_Unload() {
    toolkit::Form& owner = main_.formmain.form;
    owner.set_enabled(true);
    formname.form.hide();
    owner.show();
    owner.set_focus();
}

void RenameDialog::Command1_Click() {
    FormName& d = formname;
    FormMain& f = main_.formmain;
    const std::string file = main_.selected_file();
    // With nothing selected this joins an empty name to the folder, but cause is then set and the
    // path is not opened.
    namepath = files::path_join(settings_.mekfolder, file);
    const std::string typed = d.newnametext.text();
    newname = typed.empty() ? "No name" : typed;
    // A file gone since it was listed is not created; one that is no file is not opened.
    const std::string cause = file.empty() ? "no mech is selected" : main_.missing_cause(file);
    record::NameWriteResult w;
    if (cause.empty()) {
        // Only the bytes for the file are converted; newname itself stays in UTF-8.
        w = record::write_name(fs_, namepath, files::utf8_to_ansi(newname), record_.mekimage);
        record_.filesize = w.filesize;
        // An offset of 0 leaves the last known one in place.
        if (w.nameoffset != 0) nameoffset = w.nameoffset;
    }

    // The dialog closes on every outcome and before any message, so a message appears with the
    // main window enabled again.
    d.form.hide();
    d.newnametext.set_text("");
    f.form.set_enabled(true);
    // The list shows the new name once the dialog has gone.
    f.Timer2.set_interval(1);
    f.Timer2.set_timer_enabled(true);
    f.form.show();
    f.form.set_focus();
    d.form.unload();

    // With a cause, w still holds its defaults, so its result is looked at only past this return.
    if (!cause.empty()) {
        tell(desktop_, "The name could not be written: " + cause + ".", "Mech name");
        return;
    }
    switch (w.result) {
        case record::NameWrite::Written:
            break;
        case record::NameWrite::TooLarge:
            tell(desktop_, "The name was not written: the file is too large to be a mech file.",
                 "Mech name");
            break;
        case record::NameWrite::NotOpened:
        case record::NameWrite::Failed:
            tell(desktop_, "The name could not be written into the mech file.", "Mech name");
            break;
    }
}

// Timer2 is not started, as no name has changed. The typed text is left in the field;
// Formname_Load empties it at the next load.
void RenameDialog::Command2_Click() {
    toolkit::Form& owner = main_.formmain.form;
    owner.set_enabled(true);
    formname.form.hide();
    owner.show();
    owner.set_focus();
    formname.form.unload();
}

}  // namespace qvn::app
