// The rename dialog: "Name" on the main window opens it, OK writes the typed name into the
// selected mech file, Cancel writes nothing. The main window lists the new name afterwards.
#pragma once

#include <string>

#include "app/formname.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "files/file_system.h"
#include "record/record_state.h"
#include "toolkit/desktop.h"

namespace qvn::app {

class RenameDialog {
public:
    RenameDialog(MainWindow& main, toolkit::Desktop& desktop, files::FileSystem& fs,
                 const Settings& settings, record::RecordState& record);
    RenameDialog(const RenameDialog&) = delete;
    RenameDialog& operator=(const RenameDialog&) = delete;

    FormName formname;

    // The file written, the name written, where the name field stands.
    std::string namepath;
    std::string newname;
    int nameoffset = 0;

private:
    void Formname_Load();
    void Formname_Unload();
    void Command1_Click();
    void Command2_Click();

    MainWindow& main_;
    toolkit::Desktop& desktop_;
    files::FileSystem& fs_;
    const Settings& settings_;
    record::RecordState& record_;
};

}  // namespace qvn::app
