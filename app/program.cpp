// Start-up, the main window's load, its one-shot timers and exit, the splash, the chassis
// buttons and the variant list, the list source, the view panels and the display style.
#include "app/program.h"

#include "cheatscan/cheat_scan.h"
#include "files/ansi.h"
#include "files/move.h"
#include "files/naming.h"
#include "files/notes.h"
#include "files/path.h"
#include "files/rename.h"
#include "files/renumber.h"
#include "help/help.h"
#include "record/chassis.h"
#include "record/mech_sheet.h"
#include "record/mekimage.h"

namespace qvn::app {

namespace {

// Connects the windows' events to the work on the mek folder. The constructor attaches the
// handlers, Main() reads the settings and shows the splash, and the splash brings up the main
// window, whose one-shot timers fill it. A chassis button fills List1 from File1, and selecting an
// entry loads that mech into the sheet. The two lists must match entry for entry, because an index
// from one is used in the other. State that outlives a handler, such as the list source, the
// current chassis, the selected path and a waiting move, lives in shell.
constexpr const char* kLastGameNotes =
    "You can't save notes on a Last Game mech. These mechs will automaticly be deleted by "
    "Vodured when you play your next game anyway.";

// 521 x 374 pixels at 15 twips each, the part of the splash picture that shows.
constexpr int kSplashWidth = 7815;  // twips
constexpr int kSplashHeight = 5610;
constexpr int kPicturesInterval = 3000;  // ms, from the third picture on

// Two digits number a chassis' own mechs: a move needs one number free.
constexpr int kMostMechs = 100;
constexpr std::size_t kPrefixLength = 5;  // chassis code and number
constexpr std::size_t kCodeLength = 3;

// Centres a window of the given size on the full-screen client area, in twips.
float centred(int screen_pixels, double window_twips) {
    // A pixel is 15 twips. On a screen 1024 pixels wide the splash gets 512 * 15 - 3907.5 =
    // 3772.5. A window larger than the screen gets a negative position.
    return static_cast<float>(screen_pixels / 2.0 * 15 - window_twips / 2);
}

}  // namespace

Program::Program(toolkit::Desktop& desktop, files::FileSystem& fs, std::string program_folder)
    : splash(desktop),
      formmain(desktop, fs),
      formname(desktop),
      formdirect(desktop, fs),
      desktop_(desktop),
      fs_(fs),
      program_folder_(std::move(program_folder)) {
    splash.form.on_load = [this] {
        splash.form.set_left(centred(shell.screenwidth, kSplashWidth));
        splash.form.set_top(centred(shell.screenheight, kSplashHeight));
        record.loopcounter = 0;
    };
    splash.Timer1.on_timer = [this] {
        // The first two ticks copy pictures 1 and 2 into the control on view, Picture1[0]; the
        // third opens the main window. The longer interval is set with the last picture, so only
        // that one stays up for it.
        if (record.loopcounter < 2) {
            const auto next = static_cast<std::size_t>(record.loopcounter + 1);
            splash.Picture1[0]->set_picture(splash.Picture1[next]->picture());
            ++record.loopcounter;
            if (record.loopcounter > 1) splash.Timer1.set_interval(kPicturesInterval);
        } else {
            // Shown before the splash unloads, so that the unload handler finds the main window
            // loaded and doesn't show it again.
            formmain.form.show();
            splash.form.unload();
        }
    };
    // Should the splash go before its third tick, the main window comes at once.
    splash.form.on_unload = [this] {
        if (!formmain.form.loaded()) formmain.form.show();
    };
    wire_formmain();
    wire_formname();
    wire_formdirect();
    // Both receive the whole program, so they are made once the forms exist and are wired. help_
    // must be set before the main window loads, since formmain_Load() calls it.
    cheatscan_ = std::make_unique<cheatscan::CheatScan>(*this);
    help_ = std::make_unique<help::Help>(*this);
}

// Defined here because destroying the objects behind cheatscan_ and help_ needs their full types,
// which this file includes.
Program::~Program() = default;

void Program::Main() {
    // The screen size has to be stored before the splash is shown, because its load handler
    // centres the window with it. The settings are likewise read before the main window can load.
    const toolkit::ScreenSize screen = desktop_.screen();
    shell.screenwidth = screen.width;
    shell.screenheight = screen.height;
    getsettings(fs_, program_folder_, settings, SettingsRead::All);
    splash.form.show();
}

void Program::wire_formmain() {
    FormMain& f = formmain;
    f.form.on_load = [this] { formmain_Load(); };
    f.form.on_unload = [this] { formmain_Unload(); };
    f.Timer1.on_timer = [this] { Timer1_Timer(); };
    f.Timer2.on_timer = [this] { Timer2_Timer(); };
    f.exit.on_click = [this] { exit_Click(); };
    // The number is captured by value, since the handlers outlive the loop. Slot and argument are
    // the same chassisnum, so button n calls chassis_Click(n).
    for (const record::ChassisRow& row : record::chassistable) {
        f.chassisbuttons[static_cast<std::size_t>(row.chassisnum)]->on_click =
            [this, n = row.chassisnum] { chassis_Click(n); };
    }
    f.List1.on_click = [this] { List1_Click(); };
    f.commview.on_click = [this] { commview_Click(); };
    f.commnotes.on_click = [this] { show_panel(formmain.framenotes); };
    f.weapons.on_click = [this] { show_panel(formmain.sheet.frameweapons); };
    f.criticals.on_click = [this] { show_panel(formmain.sheet.framecritical); };
    f.filename.on_click = [this] { set_liststyle(0); };
    f.mechname.on_click = [this] { set_liststyle(1); };
    f.commsave.on_click = [this] { commsave_Click(); };
    f.commclear.on_click = [this] { commclear_Click(); };
    f.checkreset.on_click = [this] { checkreset_Click(); };
    f.commcancel.on_click = [this] { commcancel_Click(); };
    f.commmove.on_click = [this] { commmove_Click(); };
    f.commcopy.on_click = [this] { commcopy_Click(); };
    f.commdelete.on_click = [this] { commdelete_Click(); };
    f.commname.on_click = [this] { formname.form.show(); };
    f.mekdir.on_click = [this] { formdirect.form.show(); };
}

files::Listings Program::listings() {
    return {formmain.filemy, formmain.fileenemy, formmain.File1};
}

// Counts the user's own mechs even while the last game's are on view.
void Program::count_mechs() {
    formmain.countlabel.set_caption(std::to_string(formmain.filemy.list_count()));
}

// The main window's load, its timers and exit.

void Program::formmain_Load() {
    help_->helpinit(formmain.form.name());
    // An empty folder setting takes the default here, before dirset() points the listings at it.
    if (settings.mekfolder.empty()) settings.mekfolder = kDefaultMekfolder;
    shell.listsource = kMy;
    files::Listings l = listings();
    files::dirset(l, settings.mekfolder);
    // 1 lists mech names and 0 lists file names.
    shell.liststyle = 1;
    // Keeps changestyle() from listing anything when Timer2 first fires; a chassis has to be
    // clicked first.
    shell.curchassis = record::kNoChassis;
    formmain.checkreset.set_value(value_of(settings.resetenemy));
    shell.cheatflag = 0;
    shell.scanticks = 1;
    shell.dialogleft = centred(shell.screenwidth, formmain.form.width());
    shell.dialogtop = centred(shell.screenheight, formmain.form.height());
    formmain.form.set_left(shell.dialogleft);
    formmain.form.set_top(shell.dialogtop);
    count_mechs();
    shell.keepindex = -1;
}

void Program::formmain_Unload() {
    help_->helpquit();
    settings.savedonce = 1;
    savesettings(fs_, program_folder_, settings);
    // Closing the main window ends the program, so the settings are saved before this.
    desktop_.quit();
}

void Program::Timer1_Timer() {
    files::Listings l = listings();
    // The listings must point at the folder before the buttons are worked out. This handler also
    // runs after the folder chooser has set a new folder, so everything left from the old one is
    // cleared here.
    files::dirset(l, settings.mekfolder);
    clearbuttons();
    getbuttons();
    cleardata();
    files::optimize(fs_, settings.mekfolder, l);
    count_mechs();
    // Switching itself off makes the timer a one-shot; Timer2 does the same.
    formmain.Timer1.set_timer_enabled(false);
}

void Program::Timer2_Timer() {
    changestyle();
    formmain.Timer2.set_timer_enabled(false);
}

void Program::exit_Click() {
    // Unloading the form runs formmain_Unload() too, so helpquit() is called twice on this way
    // out.
    help_->helpquit();
    settings.savedonce = 1;
    savesettings(fs_, program_folder_, settings);
    // The closing writes the settings once more.
    formmain.form.unload();
}

// Chassis buttons and the variant list.

void Program::chassis_Click(int chassisnum) {
    const record::ChassisRow& row = record::chassistable[static_cast<std::size_t>(chassisnum)];
    FormMain& f = formmain;
    // Empties the list, the notes and the sheet. The mech buttons below stay off until
    // List1_Click() finds a selected file.
    cleardata();
    f.commdelete.set_enabled(false);
    f.commcopy.set_enabled(false);
    f.commmove.set_enabled(false);
    f.commname.set_enabled(false);
    shell.curchassis = row.chassisnum;
    shell.chassistons = row.maxtons;
    f.Label1.set_caption(shell.listsource + std::string(row.titlesuffix));
    f.List1.clear();

    if (shell.listsource == kMy) {
        f.File1.set_pattern(std::string(row.chassiscode) + "??usr.mek");
    } else if (shell.listsource == kLastGame) {
        f.File1.set_pattern(std::string(row.chassiscode) + "??plr.mek");
    }
    const int count = f.File1.list_count();
    // Adds one item for each entry of File1 in the same order. Skipping or sorting entries here
    // would make List1_Click() load the wrong mech.
    for (int listpos = 0; listpos < count; ++listpos) {
        f.File1.set_list_index(listpos);
        record.listfile = f.File1.filename();
        if (shell.liststyle == 0) {
            f.List1.add_item(record.listfile);
        } else if (shell.liststyle == 1) {
            // Works through record: listfile goes in by the line above, and foundname holds the
            // name afterwards.
            record::Getname(record, fs_, settings.mekfolder);
            f.List1.add_item(record.foundname);
        }
    }

    // An index the list no longer has selects nothing.
    if (shell.reselect.value_or(0) == 0) {
        if (shell.curchassis == shell.loadedchassis.value_or(0) && shell.keepindex > -1) {
            f.List1.set_list_index(shell.keepindex);
            shell.keepindex = -1;
        } else if (f.List1.list_count() > 0) {
            f.List1.set_list_index(0);
        }
    } else if (shell.reselect == 1) {
        f.List1.set_list_index(shell.selindex);
        shell.reselect = 0;
    }
}

void Program::clearbuttons() {
    // Also takes the chassis out of the title, as no chassis' list is meant any more.
    formmain.Label1.set_caption(shell.listsource + " Variants");
    for (toolkit::CommandButton* b : formmain.chassisbuttons)
        b->set_enabled(false);
}

void Program::getbuttons() {
    FormMain& f = formmain;
    // The listings are read again first, so that files added, renamed or removed since the last
    // look count.
    f.filemy.refresh();
    f.File1.refresh();
    f.fileenemy.refresh();
    files::FileList* listing = nullptr;
    if (shell.listsource == kMy) {
        listing = &f.filemy;
    } else if (shell.listsource == kLastGame) {
        listing = &f.fileenemy;
    } else {
        return;
    }
    const int count = listing->list_count();
    for (int listpos = 0; listpos < count; ++listpos) {
        listing->set_list_index(listpos);
        record.listfile = listing->filename();
        // The first three characters are the chassis code: nva01usr.mek looks up nva. A file with
        // an unknown code enables nothing. This loop only enables, so a button whose last mech has
        // gone stays on unless clearbuttons() ran before.
        if (const record::ChassisRow* row = record::find_chassis(record.listfile.substr(0, 3))) {
            f.chassisbuttons[static_cast<std::size_t>(row->chassisnum)]->set_enabled(true);
        }
    }
}

void Program::changestyle() {
    // Fills the list again for the current chassis; kNoChassis falls outside the range and leaves
    // the window as it is.
    if (shell.curchassis >= 0 && shell.curchassis < record::kChassisCount) {
        chassis_Click(shell.curchassis);
    }
}

// The mech sheet.

void Program::colorset() {
    record::colorset(formmain.sheet);
}

// Clears only what is on view. File1's selection, mechpath and the indexes in shell stay, so a
// caller that needs them gone resets them itself.
void Program::cleardata() {
    FormMain& f = formmain;
    colorset();
    f.List1.clear();
    f.commsave.set_enabled(false);
    f.commclear.set_enabled(false);
    f.Text1.set_text("");
    f.Text1.set_enabled(false);
    record::clear_sheet(f.sheet);
}

void Program::List1_Click() {
    FormMain& f = formmain;
    // While a move waits, a click names the place the mech should go to and doesn't choose a mech
    // to load.
    if (shell.movepending.value_or(0) == 1) {
        complete_move();
        record::finish_sheet(record, f.sheet, shell.curchassis, shell.cheatflag);
        return;
    }
    colorset();
    shell.keepindex = f.List1.list_index();
    shell.selindex = shell.keepindex;
    // The folder may have changed since the list was filled: an entry File1 no longer has
    // selects no file, so that no other mech is loaded in its place.
    f.File1.set_list_index(shell.selindex < f.File1.list_count() ? shell.selindex : -1);
    // Index -1 gives an empty name, which is what selected tests. If the list shows three mechs
    // but File1 now has two, a click on the third ends here with nothing selected.
    const std::string file = f.File1.filename();
    shell.mechpath = files::path_join(settings.mekfolder, file);
    const bool selected = !file.empty();

    // Delete works for both sources, Copy only for last game mechs, Move and the notes only for
    // the user's own. Name also needs the list to show mech names.
    if (selected) f.commdelete.set_enabled(true);
    if (selected && shell.listsource == kLastGame) f.commcopy.set_enabled(true);
    if (selected && shell.listsource == kMy) {
        f.commmove.set_enabled(true);
        f.commsave.set_enabled(true);
        f.commclear.set_enabled(true);
        f.Text1.set_enabled(true);
        files::loadnotes(fs_, settings.mekfolder, f.File1, f.Text1);
    }
    if (selected && shell.listsource == kMy && shell.liststyle == 1) f.commname.set_enabled(true);

    // Lets chassis_Click() tell a return to this chassis, where keepindex still applies, from a
    // change to another.
    shell.loadedchassis = shell.curchassis;
    if (selected) {
        record::load_mech(record, f.sheet, fs_, shell.mechpath, file, shell.chassistons,
                          shell.cheatflag);
    } else {
        record::clear_sheet(f.sheet);
    }
    record::finish_sheet(record, f.sheet, shell.curchassis, shell.cheatflag);
}

// List source, view panels, display style.

void Program::commview_Click() {
    FormMain& f = formmain;
    // The list is replaced: a move waiting on it ends.
    if (shell.movepending.value_or(0) == 1) commcancel_Click();
    // viewlast is empty or 0 while the user's own mechs are listed, so the button then leads to
    // the last game's.
    const bool to_last_game = shell.viewlast.value_or(0) == 0;
    if (to_last_game) {
        f.commview.set_caption("View My Mechs");
        cleardata();
        // Set after cleardata(), which empties the box. The box stays disabled, and the text lasts
        // until the next cleardata().
        f.Text1.set_text(kLastGameNotes);
        f.commcopy.set_enabled(false);
        f.commdelete.set_enabled(false);
        f.commmove.set_enabled(false);
        f.commname.set_enabled(false);
        shell.listsource = kLastGame;
    } else {
        f.commview.set_caption("View Last game Mechs");
        cleardata();
        f.commcopy.set_enabled(false);
        f.commdelete.set_enabled(false);
        f.commmove.set_enabled(false);
        shell.listsource = kMy;
    }
    // Both calls read listsource, so they follow the branches that set it.
    clearbuttons();
    f.List1.clear();
    getbuttons();
    shell.selindex = -1;
    shell.curchassis = record::kNoChassis;
    shell.keepindex = -1;
    shell.viewlast = to_last_game ? 1 : 0;
    f.form.set_focus();
}

// Shows the given panel and hides the other two. The button of the panel on view is disabled, and
// the others lead away from it.
void Program::show_panel(toolkit::Frame& panel) {
    FormMain& f = formmain;
    const std::pair<toolkit::Frame*, toolkit::CommandButton*> views[] = {
        {&f.framenotes, &f.commnotes},
        {&f.sheet.frameweapons, &f.weapons},
        {&f.sheet.framecritical, &f.criticals},
    };
    for (const auto& [frame, button] : views) {
        frame->set_visible(frame == &panel);
        button->set_enabled(frame != &panel);
    }
}

void Program::set_liststyle(int style) {
    // The entry of the style in force is disabled: style 0 leaves only Mech name to choose, style
    // 1 only File Name.
    formmain.mechname.set_enabled(style == 0);
    formmain.filename.set_enabled(style == 1);
    shell.liststyle = style;
    changestyle();
    // Filling the list may have used up the kept index, so it is taken again from what is selected
    // now.
    shell.keepindex = formmain.List1.list_index();
}

// Notes.

void Program::commsave_Click() {
    // In the last game view the box can hold the program's own explanation, which must not be
    // stored as a mech's notes.
    if (shell.listsource != kMy) return;
    if (!files::savenotes(fs_, settings.mekfolder, formmain.File1, formmain.Text1)) {
        notes_not_saved();
    }
}

void Program::commclear_Click() {
    if (!files::clearnotes(fs_, settings.mekfolder, formmain.File1, formmain.Text1)) {
        notes_not_saved();
    }
}

// Move, copy and delete.

void Program::commmove_Click() {
    FormMain& f = formmain;
    if (f.File1.list_count() >= kMostMechs) {
        tell("The mech cannot be moved: its chassis already holds 100 mechs.", "Mech move");
        return;
    }
    f.commdelete.set_enabled(false);
    f.commmove.set_enabled(false);
    f.commcancel.set_enabled(true);
    // With every chassis button off the list stays on this chassis, so the next click in it is a
    // place among the same mechs.
    clearbuttons();
    shell.reselect = 1;
    shell.movepending = 1;
    // Kept now because the click on the destination changes the selection: nva01usr.mek gives
    // nva01. The two temporary paths are kept for the message that tells the user where to look.
    shell.moveprefix = f.File1.filename().substr(0, kPrefixLength);
    shell.movetempmek = files::move_temp_mek(settings.mekfolder, shell.moveprefix);
    shell.movetempfil = files::move_temp_fil(settings.mekfolder, shell.moveprefix);
}

// Runs from List1_Click() when the destination has been clicked. move_files() does the renaming,
// and its outcome decides whether the window goes back to the state before the move or lists the
// new order.
void Program::complete_move() {
    FormMain& f = formmain;
    files::Listings l = listings();
    shell.selindex = f.List1.list_index();
    const files::MoveOutcome out =
        files::move_files(fs_, settings.mekfolder, shell.moveprefix, l, shell.selindex);
    const std::string stranded =
        "The mech could not be moved, and its files could not all get "
        "their names back. Look for " +
        shell.movetempmek + " and " + shell.movetempfil + ".";
    if (!out.completed) {
        // Clears movepending before the list is filled again; otherwise the selection made by
        // changestyle() would start the move anew. It also reads the listings again through
        // getbuttons(), so the list shows the folder as it now is.
        commcancel_Click();
        tell(out.result == files::MoveResult::Stranded ? stranded : "The mech could not be moved.",
             "Mech move");
        changestyle();
        return;
    }
    // Cleared first for the same reason: the entry selected below has to be loaded, not taken as
    // another destination.
    shell.movepending = 0;
    f.commcancel.set_enabled(false);
    // filemy as read before the shifts: the highest shifted mech may stay one above.
    files::optimize(fs_, settings.mekfolder, l);
    changestyle();
    // Reads the listings again for the second optimize() and turns the chassis buttons back on,
    // which commmove_Click() had switched off.
    getbuttons();
    files::optimize(fs_, settings.mekfolder, l);
    f.List1.set_list_index(shell.selindex);
    if (out.result == files::MoveResult::Misplaced) {
        tell("The mech could not be put in the place chosen; it stands elsewhere in the list.",
             "Mech move");
    } else if (out.result == files::MoveResult::Stranded) {
        tell(stranded, "Mech move");
    }
}

void Program::commcopy_Click() {
    FormMain& f = formmain;
    f.commcopy.set_enabled(false);
    if (!shell.mechpath.empty()) {
        const std::string code = f.File1.filename().substr(0, kCodeLength);
        // The copy is a rename, so the file leaves the last game's mechs: tbr03plr.mek becomes
        // tbr99usr.mek. 99 is the highest number two digits allow, and optimize() works on the
        // folder afterwards.
        if (!fs_.rename(shell.mechpath, files::path_join(settings.mekfolder, code + "99usr.mek"))) {
            // Nothing changed: the mech stays selected and Copy may be tried again.
            f.commcopy.set_enabled(true);
            tell(
                "The mech could not be copied: its file is gone, or its chassis already "
                "holds 100 of your mechs.",
                "Mech copy");
        } else {
            // The old path names no file any more. The listings are then read again before
            // optimize() uses them.
            shell.mechpath.clear();
            shell.keepindex = -1;
            f.File1.refresh();
            f.filemy.refresh();
            f.fileenemy.refresh();
            f.List1.clear();
            files::Listings l = listings();
            files::optimize(fs_, settings.mekfolder, l);
            clearbuttons();
            getbuttons();
            changestyle();
        }
    }
    count_mechs();
}

void Program::commdelete_Click() {
    FormMain& f = formmain;
    // Without a selected path no question is asked, and any answer but Yes leaves the files alone.
    if (!shell.mechpath.empty() &&
        desktop_.message_box("Are you sure you want to delete " + f.List1.text(), "Mech delete",
                             toolkit::kStyleYesNoStopDefaultNo) == toolkit::kAnswerYes) {
        const bool deleted = fs_.remove(shell.mechpath);
        // From here on failures are skipped. A mech still there keeps its notes and its
        // number.
        if (deleted) {
            // The name of the notes comes from File1's selection, so this must happen before the
            // refresh below.
            fs_.remove(files::path_join(settings.mekfolder, files::notes_name(f.File1.filename())));
        } else {
            tell("The mech file could not be deleted.", "Mech delete");
        }
        shell.mechpath.clear();
        f.File1.refresh();
        f.filemy.refresh();
        f.fileenemy.refresh();
        f.List1.clear();
        if (deleted) {
            files::Listings l = listings();
            files::optimize(fs_, settings.mekfolder, l);
        }
        clearbuttons();
        getbuttons();
        changestyle();
        f.commdelete.set_enabled(false);
        // The first mech is selected whichever was deleted, and -1 selects nothing in an empty
        // list.
        shell.selindex = f.List1.list_count() > 0 ? 0 : -1;
        f.List1.set_list_index(shell.selindex);
    }
    count_mechs();
}

// Ends a waiting move and restores the buttons commmove_Click() had switched off. Other handlers
// call it as well; those that want Move and Delete off must disable them after this call.
void Program::commcancel_Click() {
    FormMain& f = formmain;
    shell.movepending = 0;
    shell.reselect = 0;
    f.commcancel.set_enabled(false);
    f.commmove.set_enabled(true);
    f.commdelete.set_enabled(true);
    getbuttons();
}

// The rename dialog.

void Program::wire_formname() {
    FormName& d = formname;
    d.form.on_load = [this] { Formname_Load(); };
    d.form.on_unload = [this] { Formname_Unload(); };
    d.Command1.on_click = [this] { Formname_Command1_Click(); };
    d.Command2.on_click = [this] { Formname_Command2_Click(); };
}

void Program::Formname_Load() {
    // Keeps the user out of the main window while the dialog is up, so the selected mech can't
    // change under it. Every way out has to enable it again.
    formmain.form.set_enabled(false);
    formname.newnametext.set_text("");
}

// Repeats what the two buttons do, so that the main window also comes back when the dialog is
// unloaded some other way.
void Program::Formname_Unload() {
    formmain.form.set_enabled(true);
    formname.form.hide();
    formmain.form.show();
    formmain.form.set_focus();
}

void Program::Formname_Command1_Click() {
    FormName& d = formname;
    shell.namepath = files::path_join(settings.mekfolder, formmain.File1.filename());
    const std::string typed = d.newnametext.text();
    // An empty box still writes a name, so the mech doesn't become a blank line in the list.
    shell.newname = typed.empty() ? "No name" : typed;
    const files::NameWriteResult w =
        files::write_name(fs_, shell.namepath, files::utf8_to_ansi(shell.newname), record.mekimage);
    record.filesize = w.filesize;
    // Zero means that no offset was found, and the last known one is kept.
    if (w.nameoffset != 0) shell.nameoffset = w.nameoffset;

    d.form.hide();
    d.newnametext.set_text("");
    formmain.form.set_enabled(true);
    // The list shows the new name once the dialog has gone.
    formmain.Timer2.set_interval(1);
    // Armed after a failed write too, so the list shows what the file really holds.
    formmain.Timer2.set_timer_enabled(true);
    formmain.form.show();
    formmain.form.set_focus();
    d.form.unload();

    // The message comes last, when the dialog is gone and the main window can be used again.
    switch (w.result) {
        case files::NameWrite::Written:
            break;
        case files::NameWrite::TooLarge:
            tell("The name was not written: the file is too large to be a mech file.", "Mech name");
            break;
        case files::NameWrite::NotOpened:
        case files::NameWrite::Failed:
            tell("The name could not be written into the mech file.", "Mech name");
            break;
    }
}

void Program::Formname_Command2_Click() {
    formmain.form.set_enabled(true);
    formname.form.hide();
    formmain.form.show();
    formmain.form.set_focus();
    formname.form.unload();
}

// The folder chooser.

void Program::wire_formdirect() {
    FormDirect& d = formdirect;
    d.form.on_load = [this] { formdirect_Load(); };
    d.form.on_unload = [this] { formdirect_Unload(); };
    d.Drive1.on_change = [this] { Drive1_Change(); };
    d.Command1.on_click = [this] { formdirect_Command1_Click(); };
    d.Command2.on_click = [this] { formdirect_Command2_Click(); };
}

void Program::formdirect_Load() {
    FormDirect& d = formdirect;
    d.form.set_left(formmain.form.left());
    d.form.set_top(formmain.form.top());
    // The first two characters of the folder are the drive, as in C:. The drive is set before the
    // folder because Drive1_Change() makes Dir1 open the drive, which would replace a path set
    // earlier.
    d.Drive1.set_drive(settings.mekfolder.substr(0, 2));
    // A folder that has gone opens the nearest one still there.
    std::string folder = settings.mekfolder;
    // Climbs one folder at a time and stops at the first that exists. At the top a folder is its
    // own parent, which ends the loop even if the drive is missing.
    while (!fs_.folder_exists(folder) && files::path_folder(folder) != folder) {
        folder = files::path_folder(folder);
    }
    d.Dir1.set_path(folder);
    formmain.form.set_enabled(false);
}

void Program::formdirect_Unload() {
    formdirect.form.hide();
    formmain.form.set_enabled(true);
    formmain.form.show();
    formmain.form.set_focus();
}

void Program::Drive1_Change() {
    formdirect.Dir1.open_drive(formdirect.Drive1.drive());
}

void Program::formdirect_Command1_Click() {
    FormMain& f = formmain;
    settings.mekfolder = formdirect.Dir1.path();
    // Written at once, so the choice doesn't depend on a regular exit.
    savesettings(fs_, program_folder_, settings);
    formdirect.form.hide();
    f.form.set_enabled(true);
    // Nothing selected or waiting in the old folder may act in the new one.
    if (shell.movepending.value_or(0) == 1) commcancel_Click();
    shell.mechpath.clear();
    // Has to follow the cancel above, which enables Move and Delete.
    for (toolkit::CommandButton* b : {&f.commcopy, &f.commmove, &f.commdelete, &f.commname}) {
        b->set_enabled(false);
    }
    // The new folder is read by Timer1_Timer() after this handler has ended and the chooser has
    // gone.
    f.Timer1.set_interval(1);
    f.Timer1.set_timer_enabled(true);
    f.form.show();
    f.form.set_focus();
    formdirect.form.unload();
}

void Program::formdirect_Command2_Click() {
    formdirect.form.hide();
    formmain.form.set_enabled(true);
    formmain.form.show();
    formmain.form.set_focus();
    formdirect.form.unload();
}

void Program::tell(const std::string& text, const std::string& title) {
    desktop_.message_box(text, title, toolkit::kStyleOkExclamation);
}

void Program::notes_not_saved() {
    desktop_.message_box("The notes could not be saved. They are still in the box.",
                         "Personal Notes", toolkit::kStyleOkExclamation);
}

void Program::checkreset_Click() {
    // Changes only the settings in memory; they reach the disk with the next savesettings(), on
    // exit or when a folder is chosen.
    settings.resetenemy = formmain.checkreset.value();
}

}  // namespace qvn::app
