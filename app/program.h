// The program object: owns every window and the program-wide state, grouped by the part
// of the program that owns each value, and holds the procedures and event handlers of the
// shell under their own names. Headless: it runs on any Desktop, a real screen or a test.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/formdirect.h"
#include "app/formmain.h"
#include "app/formname.h"
#include "app/settings.h"
#include "app/splash.h"
#include "files/file_system.h"
#include "files/listings.h"
#include "record/record_state.h"
#include "toolkit/desktop.h"

namespace qvn::cheatscan {
class CheatScan;
}
namespace qvn::help {
class Help;
}

namespace qvn::app {

inline constexpr const char* kMy = "My";
inline constexpr const char* kLastGame = "Last Game";
// The folder of a first run: the root of the one drive.
inline constexpr const char* kDefaultMekfolder = "/";

// The state of the main window and of the shell.
struct ShellState {
    int screenwidth = 0;  // pixels
    int screenheight = 0;

    std::string listsource;
    int liststyle = 0;
    std::optional<int> viewlast;

    int curchassis = 0;
    int chassistons = 0;
    int selindex = 0;
    int keepindex = 0;
    std::optional<int> loadedchassis;
    std::optional<int> reselect;
    std::optional<int> movepending;
    std::string mechpath;

    // The move: the chassis code and number of the moved mech, and its temporary paths.
    std::string moveprefix;
    std::string movetempmek;
    std::string movetempfil;
    // The rename: the file written, the name written, where the name field stands.
    std::string namepath;
    std::string newname;
    int nameoffset = 0;

    int cheatflag = 0;
    int scanticks = 0;
    float dialogleft = 0;  // twips
    float dialogtop = 0;
};

class Program {
public:
    Program(toolkit::Desktop& desktop, files::FileSystem& fs, std::string program_folder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up procedure.
    void Main();

    toolkit::Desktop& desktop() const { return desktop_; }
    files::FileSystem& fs() const { return fs_; }
    const std::string& program_folder() const { return program_folder_; }

    Settings settings;
    ShellState shell;
    record::RecordState record;

    Splash splash;
    FormMain formmain;
    FormName formname;
    FormDirect formdirect;

    // The cheat scan and the help, each with its windows.
    cheatscan::CheatScan& cheatscan() { return *cheatscan_; }
    help::Help& help() { return *help_; }

    // Procedures and handlers of the main window that other windows call, each under its
    // own name.
    void clearbuttons();
    void getbuttons();
    void changestyle();
    void cleardata();
    void colorset();
    void chassis_Click(int chassisnum);
    void commview_Click();
    void commcancel_Click();
    // "Total Mechs": the number of the player's mech files.
    void count_mechs();
    // The three hidden listings, as the file procedures take them.
    files::Listings listings();

private:
    void wire_formmain();

    void formmain_Load();
    void formmain_Unload();
    void Timer1_Timer();
    void Timer2_Timer();
    void exit_Click();
    void List1_Click();
    void show_panel(toolkit::Frame& panel);
    void set_liststyle(int style);
    void commsave_Click();
    void commclear_Click();
    void checkreset_Click();

    // Move, copy and delete.
    void commmove_Click();
    void complete_move();
    void commcopy_Click();
    void commdelete_Click();
    // The rename dialog.
    void wire_formname();
    void Formname_Load();
    void Formname_Unload();
    void Formname_Command1_Click();
    void Formname_Command2_Click();
    // The folder chooser.
    void wire_formdirect();
    void formdirect_Load();
    void formdirect_Unload();
    void Drive1_Change();
    void formdirect_Command1_Click();
    void formdirect_Command2_Click();
    // Tells the user that a mech file operation failed.
    void tell(const std::string& text, const std::string& title);

    // Tells the user that the notes could not be written.
    void notes_not_saved();

    toolkit::Desktop& desktop_;
    files::FileSystem& fs_;
    std::string program_folder_;
    std::unique_ptr<cheatscan::CheatScan> cheatscan_;
    std::unique_ptr<help::Help> help_;
};

}  // namespace qvn::app
