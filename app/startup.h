// Start-up and exit: Main, the splash, the main window's load and unload, its two one-shot
// timers and "Exit". What the help must do at load and exit comes through HelpSession, so
// that the start-up knows nothing of the help's windows.
#pragma once

#include <string>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/splash.h"
#include "files/file_system.h"
#include "record/record_state.h"
#include "toolkit/desktop.h"

namespace qvn::app {

// The folder of a first run: the root of the one drive.
inline constexpr const char* kDefaultMekfolder = "/";

// The help calls made when the main window loads and when the program ends.
class HelpSession {
public:
    virtual ~HelpSession() = default;
    // owner names the main window.
    virtual void helpinit(const std::string& owner) = 0;
    virtual void helpquit() = 0;
};

class Startup {
public:
    Startup(MainWindow& main, HelpSession& help, toolkit::Desktop& desktop, files::FileSystem& fs,
            Settings& settings, record::RecordState& record, std::string program_folder);
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The start-up procedure.
    void Main();

    Splash splash;
    int screenwidth = 0;  // pixels
    int screenheight = 0;

private:
    void splash_Load();
    void splash_Timer1_Timer();
    void splash_Unload();
    void formmain_Load();
    void formmain_Unload();
    void Timer1_Timer();
    void Timer2_Timer();
    void exit_Click();

    // Whether Exit's own write of the settings worked.
    bool saved_at_exit_ = false;
    MainWindow& main_;
    HelpSession& help_;
    toolkit::Desktop& desktop_;
    files::FileSystem& fs_;
    Settings& settings_;
    record::RecordState& record_;
    std::string program_folder_;
};

}  // namespace qvn::app
