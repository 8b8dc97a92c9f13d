// The help: the calls into the help viewer, the help viewer that shows the program's help
// file, and the two information windows of the Help menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "help/info_windows.h"
#include "help/winhelp.h"

namespace qvn::help {

// The help module of the program: its five help calls, each one call of WinHelpA with the
// main window as owner and the program's help file, and the two information windows, which
// disable the main window while they are open.
class Help final : public app::HelpSession {
public:
    Help(app::DialogOwner& main, toolkit::Desktop& desktop, files::FileSystem& fs,
         std::string program_folder);
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    // Prepares the calls when the main window loads; owner names the main window. Sends
    // nothing.
    void helpinit(const std::string& owner) override;
    // Stores the placement and sends it.
    void helpsetpos(std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy);
    void helpcontents();
    void helpsearch();
    // Releases the help viewer at exit.
    void helpquit() override;

    // The calls into the help viewer since the last take, one line each.
    std::vector<std::string> take_calls() { return winhelp.take_calls(); }

    std::string helpowner;
    std::string helpfile;
    HELPWININFO helpwindow;

    WinHelp winhelp;
    AboutQvn aboutqvn;
    InfoBrel infobrel;

private:
    // The load and unload of either information window.
    void info_Load(toolkit::Form& window);
    void info_Unload();

    app::DialogOwner& main_;
    std::string program_folder_;
};

// The help file of a program in folder: "QVN.HLP" after one separator. A folder that
// already ends in one (blanks at either end aside) gets none added; the folder itself is
// taken as it stands.
std::string helpfile_in(const std::string& folder);

}  // namespace qvn::help
