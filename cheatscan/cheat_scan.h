// The cheat scan: activation, the scanner window, the scan timers, the passes over the
// last-game mechs, the two alerts and the scan settings window.
#pragma once

#include <string>

#include "app/main_window.h"
#include "app/settings.h"
#include "cheatscan/alerts.h"
#include "cheatscan/scanner.h"
#include "cheatscan/timebox.h"

namespace qvn::cheatscan {

// The scan's own state; cheatflag is the main window's.
struct ScanState {
    // The ticks of Timer3 counted towards the next pass; 1 from the main window's load on.
    int scanticks = 1;
    int scanindex = 0;
    int missilehit = 0;
    // The scan interval the settings window opened with; no value before its first opening.
    app::Setting intervalbackup;
    std::string intervaltext;
};

// Runs the scan on the main window's controls: "Activate" and its reset box's deletion,
// Timer3 and Timer4, the passes that press the chassis buttons and walk each list, the
// alerts and the one stop. Owns the scanner and settings windows. It decodes no mech: each
// selection of the main window's list loads and checks one, and tells its verdict.
class CheatScan {
public:
    // Builds the scan's windows and wires the scan's controls of the main window.
    CheatScan(app::ScanHost& main, toolkit::Desktop& desktop, files::FileSystem& fs,
              app::Settings& settings, std::string program_folder);
    CheatScan(const CheatScan&) = delete;
    CheatScan& operator=(const CheatScan&) = delete;

    Scanner scanner;
    TimeBox timebox;
    ScanState state;

    // One whole pass over every last-game chassis.
    void checkall();
    // The walk over the list List1 holds now.
    void scan();
    // The general and the missile alert; each ends with stopscan.
    void alert();
    void balert2();
    void stopscan();

private:
    void common_Click();
    void Timer3_Timer();
    void Timer4_Timer();
    void Scanner_Load();
    void Scanner_Unload();
    void Command1_Click();

    void cheat_Click();
    void timebox_Load();
    void timebox_Unload();
    void HScroll1_Change();
    void commset_Click();
    void commcancel_Click();
    // Puts a setting onto its bar; a value the bar can't show becomes the bar's.
    void put_on_bar(toolkit::HScrollBar& bar, app::Setting& setting);
    // The three missile checks of the entry just walked; true when one was exceeded.
    bool missile_checks();

    app::ScanHost& main_;
    toolkit::Desktop& desktop_;
    files::FileSystem& fs_;
    app::Settings& settings_;
    std::string program_folder_;
    bool closing_from_set_ = false;
    SilenceNotice silence_;
};

}  // namespace qvn::cheatscan
