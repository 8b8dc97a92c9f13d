// The main window's own work: the chassis buttons and the variant list, the mech sheet, the
// view panels, the list source and style, the notes and the mech count. Every selection of
// List1 loads and checks one mech; moving, copying, renaming and deleting are the mech
// commands' work, and start-up and exit are the start-up's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/formmain.h"
#include "app/settings.h"
#include "files/file_system.h"
#include "files/listings.h"
#include "record/mech_sheet.h"
#include "record/record_state.h"
#include "toolkit/desktop.h"

namespace qvn::app {

// The set of mechs the main window lists: the player's own or the last game's.
enum class ListSource { My, LastGame };
// "My" and "Last Game", as the list title shows them.
const char* listsource_text(ListSource source);

// What List1 shows of each mech: its file name or the mech name inside it. The values are
// those of the system's liststyle.
enum class ListStyle { FileName = 0, MechName = 1 };

// The window a dialog opens over, as the dialog sees it: disabled while the dialog is open,
// and the place where dialogs open.
class DialogOwner {
public:
    virtual ~DialogOwner() = default;
    virtual toolkit::Form& owner() = 0;
    // The main window's centred place at its load, in twips.
    virtual float dialogleft() const = 0;
    virtual float dialogtop() const = 0;
};

// The main window as the cheat scan drives it: its controls, the procedures that fill the
// chassis buttons, and one selection at a time with the verdict of its load.
class ScanHost : public DialogOwner {
public:
    virtual FormMain& controls() = 0;
    virtual void clearbuttons() = 0;
    virtual void getbuttons() = 0;
    virtual void commview_Click() = 0;
    // A move waiting for its target ends, as its Cancel ends it.
    virtual void end_waiting_move() = 0;
    // Selects entry index of List1, which loads and checks its mech; true when that
    // selection broke a rule.
    virtual bool select(int index) = 0;
    virtual int cheatflag() const = 0;
    virtual void set_cheatflag(int value) = 0;
    virtual void set_viewlast(int value) = 0;
};

// A move waiting for its target: the next selection of List1 completes it; a new list or
// folder cancels it. The mech commands hold it.
class PendingMove {
public:
    virtual ~PendingMove() = default;
    virtual bool waiting() const = 0;
    virtual void complete_move() = 0;
    virtual void commcancel_Click() = 0;
};

class MainWindow final : public ScanHost {
public:
    MainWindow(toolkit::Desktop& desktop, files::FileSystem& fs, Settings& settings,
               record::RecordState& record);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The mech commands that complete or cancel a waiting move.
    void set_pending_move(PendingMove& move) { move_ = &move; }

    FormMain formmain;

    ListSource listsource = ListSource::My;
    ListStyle liststyle = ListStyle::FileName;
    std::optional<int> viewlast;
    int curchassis = 0;
    int chassistons = 0;
    int selindex = 0;
    int keepindex = 0;
    std::optional<int> loadedchassis;
    // 1 while a move waits: the next listing selects the entry the user had selected.
    std::optional<int> reselect;
    std::string mechpath;

    void chassis_Click(int chassisnum);
    void changestyle();
    void cleardata();
    // Empties List1, which then stands for no listing.
    void clear_list();
    // After File1 has read the folder again: List1 shows that reading, the selection staying
    // on the same file while it is still there; a selected file that has gone leaves nothing
    // selected and nothing loaded. Nothing is done while the reading is the one shown.
    void follow_listing();
    // The file name of the entry the user sees selected in List1; empty when none is.
    std::string selected_file() const;
    // True when the selected file is still a file in the mek folder. Otherwise tells the
    // user, under title, that what was to be done to it could not be done (what: "Nova B
    // could not be deleted"), and shows the folder as it is now.
    bool selected_still_there(const std::string& what, const std::string& title);
    // Why file (a name in the mek folder) is no mech file to act on, as a message says it:
    // "the mech file nva01usr.mek is gone from the folder"; empty when it is one.
    std::string missing_cause(const std::string& file);
    void colorset();
    void List1_Click();
    // "Total Mechs": the number of the player's mech files.
    void count_mechs();
    // The three hidden listings, as the file procedures take them.
    files::Listings listings();
    void set_dialog_place(float left, float top);

    // What the cheat scan uses.
    FormMain& controls() override { return formmain; }
    void clearbuttons() override;
    void getbuttons() override;
    void commview_Click() override;
    void end_waiting_move() override;
    bool select(int index) override;
    int cheatflag() const override { return cheatflag_; }
    void set_cheatflag(int value) override { cheatflag_ = value; }
    void set_viewlast(int value) override { viewlast = value; }

    // What a dialog over the main window uses.
    toolkit::Form& owner() override { return formmain.form; }
    float dialogleft() const override { return dialogleft_; }
    float dialogtop() const override { return dialogtop_; }

private:
    // Fills List1 from File1's reading, by file name or mech name.
    void fill_list();
    // Nothing selected and nothing loaded: the sheet, the notes and the buttons that act on
    // a selected mech are cleared.
    void unselect();
    void show_panel(toolkit::Frame& panel);
    void set_liststyle(ListStyle style);
    void commsave_Click();
    void commclear_Click();
    void checkreset_Click();
    // Tells the user that the notes could not be written.
    void notes_not_saved();

    toolkit::Desktop& desktop_;
    files::FileSystem& fs_;
    Settings& settings_;
    record::RecordState& record_;
    PendingMove* move_ = nullptr;
    // The files of List1's entries as File1 read them when the list was filled, entry i for
    // file i; nullopt while List1 lists no chassis.
    std::optional<std::vector<std::string>> listed_;
    int cheatflag_ = 0;
    record::Verdict lastverdict_ = record::Verdict::Clean;
    float dialogleft_ = 0;
    float dialogtop_ = 0;
};

}  // namespace qvn::app
