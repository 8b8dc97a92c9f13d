// The mech commands of the main window: Move with its Cancel, Copy and Delete. They change
// the mek folder and then have the main window list it again.
#pragma once

#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/settings.h"
#include "files/file_system.h"
#include "toolkit/desktop.h"

namespace qvn::app {

// A move waits for its target after "Move": the next selection of List1 completes it. The
// commands keep the moved mech's name and its temporary names; everything else they read
// and write is the main window's.
class MechCommands final : public PendingMove {
public:
    MechCommands(MainWindow& main, toolkit::Desktop& desktop, files::FileSystem& fs,
                 Settings& settings);
    MechCommands(const MechCommands&) = delete;
    MechCommands& operator=(const MechCommands&) = delete;

    std::optional<int> movepending;
    // The chassis code and number of the moved mech, and its temporary paths.
    std::string moveprefix;
    std::string movetempmek;
    std::string movetempfil;

    bool waiting() const override { return is_on(movepending); }
    void complete_move() override;
    void commcancel_Click() override;

private:
    void commmove_Click();
    void commcopy_Click();
    void commdelete_Click();

    // The moved mech's file name when Move was pressed.
    std::string movedfile_;
    MainWindow& main_;
    toolkit::Desktop& desktop_;
    files::FileSystem& fs_;
    Settings& settings_;
};

}  // namespace qvn::app
