// Move, copy and delete.
#include "app/mech_commands.h"

#include "app/tell.h"
#include "files/copy_delete.h"
#include "files/move.h"
#include "files/naming.h"
#include "files/path.h"
#include "files/renumber.h"

namespace qvn::app {

namespace {

// Two digits number a chassis' own mechs: a move needs one number free.
constexpr int kMostMechs = 100;

}  // namespace

// The four handlers capture this, so the object has to live as long as the main window can raise
// clicks. Registering it as the window's waiting move is a separate step,
// MainWindow::set_pending_move.
MechCommands::MechCommands(MainWindow& main, toolkit::Desktop& desktop, files::FileSystem& fs,
                           Settings& settings)
    : main_(main), desktop_(desktop), fs_(fs), settings_(settings) {
    FormMain& f = main_.formmain;
    f.commcancel.on_click = [this] { commcancel_Click(); };
    f.commmove.on_click = [this] { commmove_Click(); };
    f.commcopy.on_click = [this] { commcopy_Click(); };
    f.commdelete.on_click = [this] { commdelete_Click(); };
}

// Moves no mech yet: it only sets up the waiting state, which complete_move turns into file work
// once a target is selected and commcancel_Click takes back.
void MechCommands::commmove_Click() {
    FormMain& f = main_.formmain;
    // With 99 files in File1 the move goes ahead; at 100 it is refused before any state changes,
    // so the buttons stay as they were.
    if (f.File1.list_count() >= kMostMechs) {
        tell(desktop_, "The mech cannot be moved: its chassis already holds 100 mechs.",
             "Mech move");
        return;
    }
    const std::string moved = main_.selected_file();
    if (!main_.selected_still_there(f.List1.text() + " could not be moved", "Mech move")) return;
    f.commdelete.set_enabled(false);
    f.commmove.set_enabled(false);
    f.commcancel.set_enabled(true);
    main_.clearbuttons();
    main_.reselect = 1;
    movepending = 1;
    // When complete_move runs, List1's selection is already the target, so the moved mech is known
    // only by the names kept here.
    movedfile_ = moved;
    moveprefix = moved.substr(0, files::kPrefixLength);
    movetempmek = files::move_temp_mek(settings_.mekfolder, moveprefix);
    movetempfil = files::move_temp_fil(settings_.mekfolder, moveprefix);
}

void MechCommands::complete_move() {
    FormMain& f = main_.formmain;
    files::Listings l = main_.listings();
    // The entry just selected is the target place, not the mech being moved; moveprefix names that
    // one.
    main_.selindex = f.List1.list_index();
    // The file may have gone while the move waited. The wait is ended before the message, which
    // then reads, for example, "The mech could not be moved: the mech file nva01usr.mek is gone
    // from the folder."
    if (const std::string cause = main_.missing_cause(movedfile_); !cause.empty()) {
        commcancel_Click();
        tell(desktop_, "The mech could not be moved: " + cause + ".", "Mech move");
        return;
    }
    const files::MoveOutcome out =
        files::move_files(fs_, settings_.mekfolder, moveprefix, l, main_.selindex);
    // Needed on both paths below, as files can be stranded whether or not the move counts as
    // completed.
    const std::string stranded =
        "The mech could not be moved, and its files could not all get their names back. The "
        "next start puts them back in the list.";
    if (!out.completed) {
        commcancel_Click();
        tell(desktop_,
             out.result == files::MoveResult::Stranded ? stranded : "The mech could not be moved.",
             "Mech move");
        main_.changestyle();
        return;
    }
    // The wait ends before the list is rebuilt and selected again below, because a selection made
    // while waiting() is true would count as another target.
    movepending = 0;
    f.commcancel.set_enabled(false);
    // filemy as read before the shifts: the highest shifted mech may stay one above.
    files::optimize(fs_, settings_.mekfolder, l);
    main_.changestyle();
    main_.getbuttons();
    files::optimize(fs_, settings_.mekfolder, l);
    // The list shows the names this last pass gave.
    const int target = main_.selindex;
    // This keeps the selection on the same file, which may now stand at another index. The target
    // index is therefore read beforehand and selected again afterwards.
    main_.follow_listing();
    f.List1.set_list_index(target);
    if (out.result == files::MoveResult::Misplaced) {
        tell(desktop_,
             "The mech could not be put in the place chosen; it stands elsewhere in the list.",
             "Mech move");
    } else if (out.result == files::MoveResult::Stranded) {
        tell(desktop_, stranded, "Mech move");
    }
}

// Copy goes off at once and is switched on again here only when copy_mech fails; with no
// selection, or a file that has gone, this handler leaves it off. The mech count is renewed on
// every path.
void MechCommands::commcopy_Click() {
    FormMain& f = main_.formmain;
    f.commcopy.set_enabled(false);
    const std::string file = main_.selected_file();
    if (!file.empty() &&
        main_.selected_still_there(f.List1.text() + " could not be copied", "Mech copy")) {
        if (!files::copy_mech(fs_, settings_.mekfolder, file)) {
            // Nothing changed: the mech stays selected and Copy may be tried again.
            f.commcopy.set_enabled(true);
            // The failed call gives no cause, so it is worked out afterwards: a file already under
            // the copy's name means the name is taken. If the folder gives no listing, the
            // refused-access text is used.
            const std::string copy = files::copy_name(file);
            const auto holders = fs_.list_files(settings_.mekfolder, copy);
            const bool taken = holders && !holders->empty();
            tell(desktop_,
                 f.List1.text() + " could not be copied: " +
                     (taken ? "the name " + copy + " is taken, by a file of that name or by " +
                                  "the 100th mech of its chassis"
                            : "access to " + file + " or to the mek folder is refused") +
                     ".",
                 "Mech copy");
        } else {
            main_.mechpath.clear();
            main_.keepindex = -1;
            // The hidden lists are read again before optimize gets them, so that it works with the
            // new file among them.
            f.File1.refresh();
            f.filemy.refresh();
            f.fileenemy.refresh();
            main_.clear_list();
            files::Listings l = main_.listings();
            files::optimize(fs_, settings_.mekfolder, l);
            main_.clearbuttons();
            main_.getbuttons();
            main_.changestyle();
        }
    }
    main_.count_mechs();
}

// The conditions run in order: the question comes up only for a selected file that is still there,
// and nothing is deleted without a Yes.
void MechCommands::commdelete_Click() {
    FormMain& f = main_.formmain;
    const std::string file = main_.selected_file();
    if (!file.empty() &&
        main_.selected_still_there(f.List1.text() + " could not be deleted", "Mech delete") &&
        desktop_.message_box("Are you sure you want to delete " + f.List1.text(), "Mech delete",
                             toolkit::kStyleYesNoStopDefaultNo) == toolkit::kAnswerYes) {
        // From here on failures are skipped. A mech still there keeps its notes and its
        // number; notes that outlive their mech are set aside.
        const bool deleted =
            files::delete_mech(fs_, settings_.mekfolder, file) != files::DeleteResult::NotDeleted;
        // Told before clear_list, because the message takes the mech's name from List1's selected
        // text.
        if (!deleted) {
            tell(desktop_,
                 f.List1.text() + " could not be deleted: access to " + file +
                     " or to the mek folder is refused.",
                 "Mech delete");
        }
        main_.mechpath.clear();
        f.File1.refresh();
        f.filemy.refresh();
        f.fileenemy.refresh();
        main_.clear_list();
        // Only a deletion calls for optimize; the lists and chassis buttons are rebuilt either
        // way.
        if (deleted) {
            files::Listings l = main_.listings();
            files::optimize(fs_, settings_.mekfolder, l);
        }
        main_.clearbuttons();
        main_.getbuttons();
        main_.changestyle();
        f.commdelete.set_enabled(false);
        // The first entry is selected whether or not the deletion worked: index 0 for a list of
        // three, -1 for an empty one.
        main_.selindex = f.List1.list_count() > 0 ? 0 : -1;
        f.List1.set_list_index(main_.selindex);
    }
    main_.count_mechs();
}

// Serves the Cancel button and both early exits of complete_move. It resets the waiting state and
// refills the chassis buttons that commmove_Click cleared; the kept names stay until the next Move
// overwrites them.
void MechCommands::commcancel_Click() {
    FormMain& f = main_.formmain;
    movepending = 0;
    main_.reselect = 0;
    f.commcancel.set_enabled(false);
    f.commmove.set_enabled(true);
    f.commdelete.set_enabled(true);
    main_.getbuttons();
}

}  // namespace qvn::app
