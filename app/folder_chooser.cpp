// The folder chooser's handlers.
#include "app/folder_chooser.h"

#include "app/tell.h"
#include "files/path.h"

namespace qvn::app {

// Ties the drive list, the folder tree, the two buttons and the main window's mekdir menu entry to
// handlers that capture this, so the object must outlive every use of them. Loading places the
// chooser at the main window's corner and disables that window, and each way out enables it again.
// OK also puts the chosen path into the shared settings and arms Timer1 of the main window.
FolderChooser::FolderChooser(MainWindow& main, toolkit::Desktop& desktop, files::FileSystem& fs,
                             Settings& settings, std::string program_folder)
    : formdirect(desktop, fs),
      main_(main),
      desktop_(desktop),
      fs_(fs),
      settings_(settings),
      program_folder_(std::move(program_folder)) {
    FormDirect& d = formdirect;
    d.form.on_load = [this] { formdirect_Load(); };
    d.form.on_unload = [this] { formdirect_Unload(); };
    d.Drive1.on_change = [this] { Drive1_Change(); };
    d.Command1.on_click = [this] { Command1_Click(); };
    d.Command2.on_click = [this] { Command2_Click(); };
    main_.formmain.mekdir.on_click = [this] { formdirect.form.show(); };
}

void FolderChooser::formdirect_Load() {
    FormDirect& d = formdirect;
    toolkit::Form& owner = main_.formmain.form;
    d.form.set_left(owner.left());
    d.form.set_top(owner.top());
    // The first two characters are the drive, "C:" for "C:\meks". This comes before Dir1 gets its
    // path, because Drive1_Change points Dir1 at the drive and the remembered folder must have the
    // last word.
    d.Drive1.set_drive(settings_.mekfolder.substr(0, 2));
    // A folder that has gone opens the nearest one still there.
    std::string folder = settings_.mekfolder;
    // A folder that is its own parent is the top, which ends the climb even if nothing on the way
    // exists.
    while (!fs_.folder_exists(folder) && files::path_folder(folder) != folder) {
        folder = files::path_folder(folder);
    }
    d.Dir1.set_path(folder);
    owner.set_enabled(false);
}

void FolderChooser::formdirect_Unload() {
    toolkit::Form& owner = main_.formmain.form;
    formdirect.form.hide();
    owner.set_enabled(true);
    owner.show();
    owner.set_focus();
}

void FolderChooser::Drive1_Change() {
    formdirect.Dir1.open_drive(formdirect.Drive1.drive());
}

void FolderChooser::Command1_Click() {
    FormMain& f = main_.formmain;
    settings_.mekfolder = formdirect.Dir1.path();
    // The new folder is already in settings_, so it holds for this run even when the write fails.
    if (!savesettings(fs_, program_folder_, settings_)) {
        tell(desktop_,
             "The settings could not be written to " + settings_path(program_folder_) +
                 ", so the program will open the folder it opened before when it starts again.",
             "Mek Folder");
    }
    formdirect.form.hide();
    f.form.set_enabled(true);
    // Nothing selected or waiting in the old folder may act in the new one.
    main_.end_waiting_move();
    main_.mechpath.clear();
    for (toolkit::CommandButton* b : {&f.commcopy, &f.commmove, &f.commdelete, &f.commname}) {
        b->set_enabled(false);
    }
    f.Timer1.set_interval(1);
    f.Timer1.set_timer_enabled(true);
    f.form.show();
    f.form.set_focus();
    formdirect.form.unload();
}

void FolderChooser::Command2_Click() {
    toolkit::Form& owner = main_.formmain.form;
    formdirect.form.hide();
    owner.set_enabled(true);
    owner.show();
    owner.set_focus();
    formdirect.form.unload();
}

}  // namespace qvn::app
