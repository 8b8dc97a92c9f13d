// The folder chooser: "Mek Directory" on the main window opens it; OK makes the chosen
// folder the mek folder, saves the settings and has the main window list it anew.
#pragma once

#include <string>

#include "app/formdirect.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "files/file_system.h"
#include "toolkit/desktop.h"

namespace qvn::app {

class FolderChooser {
public:
    FolderChooser(MainWindow& main, toolkit::Desktop& desktop, files::FileSystem& fs,
                  Settings& settings, std::string program_folder);
    FolderChooser(const FolderChooser&) = delete;
    FolderChooser& operator=(const FolderChooser&) = delete;

    FormDirect formdirect;

private:
    void formdirect_Load();
    void formdirect_Unload();
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();

    MainWindow& main_;
    toolkit::Desktop& desktop_;
    files::FileSystem& fs_;
    Settings& settings_;
    std::string program_folder_;
};

}  // namespace qvn::app
