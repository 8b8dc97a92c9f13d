// The chassis buttons and the variant list, the mech sheet, the list source, the view
// panels, the display style and the notes.
#include "app/main_window.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/tell.h"
#include "files/naming.h"
#include "files/notes.h"
#include "files/path.h"
#include "record/chassis.h"
#include "record/mekimage.h"

namespace qvn::app {

namespace {

// Runs the main window's lists and panels. A chassis click sets File1's pattern, and fill_list
// copies File1's entries into listed_ and shows one List1 row for each; selecting a row runs
// List1_Click, which loads the mech into the sheet and enables the commands that fit it. Row
// numbers in List1 therefore mean something only together with listed_, and the two are filled and
// cleared together. getbuttons rereads the folder and has follow_listing carry the selection over.
// keepindex, selindex and loadedchassis remember the choice between clicks.
constexpr const char* kLastGameNotes =
    "You can't save notes on a Last Game mech. These mechs will automaticly be deleted by "
    "Vodured when you play your next game anyway.";

}  // namespace

const char* listsource_text(ListSource source) {
    return source == ListSource::My ? "My" : "Last Game";
}

MainWindow::MainWindow(toolkit::Desktop& desktop, files::FileSystem& fs, Settings& settings,
                       record::RecordState& record)
    : formmain(desktop, fs), desktop_(desktop), fs_(fs), settings_(settings), record_(record) {
    FormMain& f = formmain;
    for (const record::ChassisRow& row : record::chassistable) {
        // The number is copied into the handler, so each button keeps its own.
        f.chassisbuttons[static_cast<std::size_t>(row.chassisnum)]->on_click =
            [this, n = row.chassisnum] { chassis_Click(n); };
    }
    f.List1.on_click = [this] { List1_Click(); };
    f.commview.on_click = [this] { commview_Click(); };
    f.commnotes.on_click = [this] { show_panel(formmain.framenotes); };
    f.weapons.on_click = [this] { show_panel(formmain.sheet.frameweapons); };
    f.criticals.on_click = [this] { show_panel(formmain.sheet.framecritical); };
    f.filename.on_click = [this] { set_liststyle(ListStyle::FileName); };
    f.mechname.on_click = [this] { set_liststyle(ListStyle::MechName); };
    f.commsave.on_click = [this] { commsave_Click(); };
    f.commclear.on_click = [this] { commclear_Click(); };
    f.checkreset.on_click = [this] { checkreset_Click(); };
}

files::Listings MainWindow::listings() {
    return {formmain.filemy, formmain.fileenemy, formmain.File1};
}

// Counts filemy, the user's own mechs, whichever source the variant list shows.
void MainWindow::count_mechs() {
    formmain.countlabel.set_caption(std::to_string(formmain.filemy.list_count()));
}

void MainWindow::set_dialog_place(float left, float top) {
    dialogleft_ = left;
    dialogtop_ = top;
}

// Chassis buttons and the variant list.

void MainWindow::chassis_Click(int chassisnum) {
    // The number isn't tested here, so it must be a valid index into the table; changestyle tests
    // curchassis before it calls.
    const record::ChassisRow& row = record::chassistable[static_cast<std::size_t>(chassisnum)];
    FormMain& f = formmain;
    // Clears the sheet, the notes and the old list but leaves the command buttons alone, so those
    // are disabled separately below.
    cleardata();
    f.commdelete.set_enabled(false);
    f.commcopy.set_enabled(false);
    f.commmove.set_enabled(false);
    f.commname.set_enabled(false);
    curchassis = row.chassisnum;
    chassistons = row.maxtons;
    f.Label1.set_caption(listsource_text(listsource) + std::string(row.titlesuffix));
    clear_list();

    // Has to come before fill_list, which takes whatever File1 lists under its current pattern.
    f.File1.set_pattern(files::chassis_pattern(
        row.chassiscode, listsource == ListSource::My ? files::MekSet::My : files::MekSet::Enemy));
    fill_list();

    // An entry remembered past the end of the list (the folder changed meanwhile) gives the
    // usual choice.
    if (!is_on(reselect)) {
        const int count = f.List1.list_count();
        // Picks the remembered row again if this chassis is the one last loaded; with none loaded
        // yet, chassis 0 counts as that one. Say the user picked row 4: the next click on the same
        // chassis selects row 4 and uses up the memory, and the click after that selects row 0.
        if (curchassis == loadedchassis.value_or(0) && keepindex > -1 && keepindex < count) {
            f.List1.set_list_index(keepindex);
            // Reset after the selection, because List1_Click has just stored the row in keepindex
            // again.
            keepindex = -1;
        } else if (count > 0) {
            keepindex = -1;
            f.List1.set_list_index(0);
        }
    } else {
        // reselect asks for the row in selindex just once; clearing it gives the next chassis
        // click the usual choice.
        f.List1.set_list_index(selindex);
        reselect = 0;
    }
}

void MainWindow::fill_list() {
    FormMain& f = formmain;
    // A copy, because File1 may be refreshed while List1 still shows the earlier reading. Row i of
    // List1 stands for (*listed_)[i].
    listed_ = f.File1.entries();
    for (const std::string& name : *listed_) {
        // Getname isn't passed the file's name, so it has to be in record_ before the call.
        record_.listfile = name;
        if (liststyle == ListStyle::FileName) {
            f.List1.add_item(record_.listfile);
        } else {
            record::Getname(record_, fs_, settings_.mekfolder);
            f.List1.add_item(record_.foundname);
        }
    }
    // The walk leaves File1 on its last entry, as selecting each in turn did.
    if (!listed_->empty()) f.File1.set_list_index(static_cast<int>(listed_->size()) - 1);
}

void MainWindow::clear_list() {
    // The rows and their file names go together. An empty listed_ means that no list is up, which
    // makes follow_listing and selected_file do nothing.
    formmain.List1.clear();
    listed_.reset();
}

// Brings List1 up to date after File1 was refreshed and finds the selection again by file name,
// since its row may have moved. If the selected file stood at row 1 and a new file now sorts
// before it, File1, List1 and selindex all go to row 2.
void MainWindow::follow_listing() {
    FormMain& f = formmain;
    if (!listed_ || *listed_ == f.File1.entries()) return;
    // Taken before the refill, which replaces both the row and the names it is looked up in.
    const std::string selected = selected_file();
    f.List1.clear();
    fill_list();
    const auto at = std::find(listed_->begin(), listed_->end(), selected);
    if (selected.empty() || at == listed_->end()) {
        // fill_list has left File1 on its last entry, which isn't the user's choice.
        f.File1.set_list_index(-1);
        if (!selected.empty()) unselect();
        return;
    }
    const int index = static_cast<int>(at - listed_->begin());
    f.File1.set_list_index(index);
    // Selecting quietly keeps List1_Click from running: it would load the mech again and replace
    // notes typed but not yet saved.
    f.List1.select_quietly(index);
    selindex = index;
    // A keepindex of -1 means that no row is remembered, and it stays so.
    if (keepindex > -1) keepindex = index;
}

// Gives an empty name when no list is up, nothing is selected or the row lies past the end, so
// callers need only test for empty.
std::string MainWindow::selected_file() const {
    const int index = formmain.List1.list_index();
    if (!listed_ || index < 0 || index >= static_cast<int>(listed_->size())) return {};
    return (*listed_)[static_cast<std::size_t>(index)];
}

// Drops the selection but keeps the list and the chassis, unlike cleardata. Each command that acts
// on a selected mech is disabled along with its notes and sheet.
void MainWindow::unselect() {
    FormMain& f = formmain;
    f.List1.select_quietly(-1);
    mechpath.clear();
    selindex = -1;
    keepindex = -1;
    for (toolkit::CommandButton* b :
         {&f.commdelete, &f.commcopy, &f.commmove, &f.commname, &f.commsave, &f.commclear}) {
        b->set_enabled(false);
    }
    f.Text1.set_text("");
    f.Text1.set_enabled(false);
    colorset();
    record::clear_sheet(f.sheet);
}

// Asks the disk, not the listing, just before a command acts. With nothing selected it returns
// false without a message. Otherwise what and the cause form one sentence, such as "The notes
// could not be saved: ... is gone from the folder."
bool MainWindow::selected_still_there(const std::string& what, const std::string& title) {
    const std::string file = selected_file();
    if (file.empty()) return false;
    const std::string cause = missing_cause(file);
    if (cause.empty()) return true;
    tell(desktop_, what + ": " + cause + ".", title);
    // Rereads the folder, so that follow_listing drops a selection whose file is no longer listed.
    getbuttons();
    return false;
}

// An empty result means that an ordinary file is there; otherwise it is the part of the message
// that says why not.
std::string MainWindow::missing_cause(const std::string& file) {
    switch (fs_.file_kind(files::path_join(settings_.mekfolder, file))) {
        case files::FileKind::File:
            return {};
        case files::FileKind::Missing:
            return "the mech file " + file + " is gone from the folder";
        case files::FileKind::Folder:
        case files::FileKind::Other:
            break;
    }
    return file + " is not a mech file";
}

// Needed before getbuttons when the source changes, because getbuttons only enables buttons and
// would leave the other source's on. The title is made from listsource, which must be set by then.
void MainWindow::clearbuttons() {
    formmain.Label1.set_caption(listsource_text(listsource) + std::string(" Variants"));
    for (toolkit::CommandButton* b : formmain.chassisbuttons)
        b->set_enabled(false);
}

// Rereads all three listings before follow_listing compares File1 with the list on show, then
// enables a button for each chassis found in the current source.
void MainWindow::getbuttons() {
    FormMain& f = formmain;
    f.filemy.refresh();
    f.File1.refresh();
    f.fileenemy.refresh();
    follow_listing();
    files::FileList& listing = listsource == ListSource::My ? f.filemy : f.fileenemy;
    // A reference into the listing, so nothing may refresh that listing while the loop below is
    // running.
    const std::vector<std::string>& names = listing.entries();
    // The listing order keeps the names of one chassis together: each run of one code
    // looks its button up once.
    std::optional<std::string_view> code_before;
    for (const std::string& name : names) {
        const std::string_view code = files::mekcode(name);
        // code_before starts out empty as an optional, so the first name is looked up even if its
        // code is an empty string.
        if (code == code_before) continue;
        code_before = code;
        if (toolkit::CommandButton* b = f.chassisbutton(code)) b->set_enabled(true);
    }
    // Left on the last name, as the walk through the listing did.
    if (!names.empty()) {
        listing.set_list_index(static_cast<int>(names.size()) - 1);
        record_.listfile = names.back();
    }
}

void MainWindow::changestyle() {
    // Refills the list by repeating the click on the current chassis. The range test keeps a
    // curchassis that stands for no chassis from being used as an index.
    if (curchassis >= 0 && curchassis < record::kChassisCount) chassis_Click(curchassis);
}

// The mech sheet.

void MainWindow::colorset() {
    record::colorset(formmain.sheet);
}

void MainWindow::cleardata() {
    FormMain& f = formmain;
    colorset();
    clear_list();
    f.commsave.set_enabled(false);
    f.commclear.set_enabled(false);
    f.Text1.set_text("");
    f.Text1.set_enabled(false);
    record::clear_sheet(f.sheet);
}

void MainWindow::List1_Click() {
    FormMain& f = formmain;
    record::Verdict verdict = record::Verdict::Clean;
    // While a move is waiting, the click on a row completes it instead of loading the mech. The
    // sheet is still finished below in both cases.
    if (move_ != nullptr && move_->waiting()) {
        move_->complete_move();
    } else {
        colorset();
        keepindex = f.List1.list_index();
        selindex = keepindex;
        // List1 stands for File1's last reading, entry for entry.
        const std::string file = selected_file();
        // File1 follows List1's row, and -1 leaves it without a selection when the row has no
        // file.
        f.File1.set_list_index(file.empty() ? -1 : selindex);
        mechpath = files::path_join(settings_.mekfolder, file);
        // Remembered for chassis_Click, which returns to keepindex only for this chassis.
        loadedchassis = curchassis;
        if (!file.empty()) {
            verdict = record::load_mech(record_, f.sheet, fs_, mechpath, file, chassistons);
        } else {
            record::clear_sheet(f.sheet);
        }
        // A file gone since the listing, which didn't open, is no mech to act on, and gets
        // no notes file made.
        const bool selected = !file.empty() && record_.filesize >= 0;
        const bool mine = listsource == ListSource::My;

        if (selected) f.commdelete.set_enabled(true);
        // Copy is for last game mechs; moving, naming and notes are for the user's own.
        if (selected && !mine) f.commcopy.set_enabled(true);
        if (selected && mine) {
            f.commmove.set_enabled(true);
            f.commsave.set_enabled(true);
            f.commclear.set_enabled(true);
            f.Text1.set_enabled(true);
            files::loadnotes(fs_, settings_.mekfolder, file, f.Text1);
        }
        // Naming is offered only while the list shows mech names.
        if (selected && mine && liststyle == ListStyle::MechName) f.commname.set_enabled(true);
    }
    // The worse of the loading and finishing verdicts counts, so a clean finish can't hide a
    // broken rule found while loading.
    verdict = record::worse(verdict, record::finish_sheet(record_, f.sheet, curchassis));
    // Only set here, never cleared, so one broken rule stays on record after other mechs are
    // selected.
    if (verdict == record::Verdict::BrokeRule) cheatflag_ = 1;
    lastverdict_ = verdict;
}

bool MainWindow::select(int index) {
    // List1_Click reports through lastverdict_ when the index is set. Starting from Clean keeps an
    // earlier mech's verdict from being returned for this one.
    lastverdict_ = record::Verdict::Clean;
    formmain.List1.set_list_index(index);
    return lastverdict_ == record::Verdict::BrokeRule;
}

// List source, view panels, display style.

void MainWindow::commview_Click() {
    FormMain& f = formmain;
    // The list is replaced: a move waiting on it ends.
    end_waiting_move();
    const bool to_last_game = !is_on(viewlast);
    if (to_last_game) {
        // The caption names the list that the next click will bring, not the one on show.
        f.commview.set_caption("View My Mechs");
        cleardata();
        // Has to follow cleardata, which empties the box. The box stays disabled, so this is a
        // message and not notes to edit.
        f.Text1.set_text(kLastGameNotes);
        f.commcopy.set_enabled(false);
        f.commdelete.set_enabled(false);
        f.commmove.set_enabled(false);
        f.commname.set_enabled(false);
        listsource = ListSource::LastGame;
    } else {
        f.commview.set_caption("View Last game Mechs");
        cleardata();
        f.commcopy.set_enabled(false);
        f.commdelete.set_enabled(false);
        f.commmove.set_enabled(false);
        listsource = ListSource::My;
    }
    // Both this and getbuttons read listsource, so they run after the switch above. With the list
    // cleared in between, follow_listing has no old rows to carry over.
    clearbuttons();
    clear_list();
    getbuttons();
    selindex = -1;
    curchassis = record::kNoChassis;
    keepindex = -1;
    viewlast = to_last_game ? 1 : 0;
    f.form.set_focus();
}

void MainWindow::end_waiting_move() {
    // move_ may still be null, and without a waiting move there is nothing to cancel.
    if (move_ != nullptr && move_->waiting()) move_->commcancel_Click();
}

// Of the three panels only the given one is left visible, and only its button is disabled. Frames
// are compared by address, so a frame not in the table would hide all three.
void MainWindow::show_panel(toolkit::Frame& panel) {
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

void MainWindow::set_liststyle(ListStyle style) {
    formmain.mechname.set_enabled(style == ListStyle::FileName);
    formmain.filename.set_enabled(style == ListStyle::MechName);
    // Must be set before changestyle, because fill_list reads it to choose between file names and
    // mech names.
    liststyle = style;
    changestyle();
    // Refilling the list may have used up keepindex, so the selected row is stored again for the
    // next click on this chassis.
    keepindex = formmain.List1.list_index();
}

// Notes.

void MainWindow::commsave_Click() {
    if (listsource != ListSource::My) return;
    // Without this test, notes could be written for a mech whose file has gone since it was
    // selected.
    if (!selected_still_there("The notes could not be saved", "Personal Notes")) return;
    const std::string file = selected_file();
    switch (files::savenotes(fs_, settings_.mekfolder, file, formmain.Text1)) {
        case files::NotesSave::Saved:
            break;
        case files::NotesSave::SavedWithQuestionMarks:
            tell(desktop_,
                 "The notes were saved in " + files::notes_name(file) +
                     ", but characters that file can't hold were stored as \"?\".",
                 "Personal Notes");
            break;
        case files::NotesSave::Failed:
            notes_not_saved();
            break;
    }
}

void MainWindow::commclear_Click() {
    if (!selected_still_there("The notes could not be cleared", "Personal Notes")) return;
    if (!files::clearnotes(fs_, settings_.mekfolder, selected_file(), formmain.Text1)) {
        notes_not_saved();
    }
}

void MainWindow::notes_not_saved() {
    tell(desktop_, "The notes could not be saved. They are still in the box.", "Personal Notes");
}

void MainWindow::checkreset_Click() {
    // Changes only the shared settings in memory; nothing is written to disk here.
    settings_.resetenemy = formmain.checkreset.value();
}

}  // namespace qvn::app
