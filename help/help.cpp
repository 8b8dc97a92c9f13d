// The help calls, the Help menu and the information windows' handlers.
#include "help/help.h"

namespace qvn::help {

namespace {

// Turns the program's help commands into WinHelpA calls that share one owner and one file name,
// and wires up the two information windows. helpinit has to run before the other calls, as it sets
// the owner and file they pass on. Loading an information window places it and disables the main
// window, and its button or its unload enables that again.
constexpr char kHelpName[] = "QVN.HLP";
constexpr char kEmptyKey[] = "";
// HELP_QUIT doesn't read its data; the old call passed four zero characters.
constexpr char kQuitData[4] = {};

}  // namespace

std::string helpfile_in(const std::string& folder) {
    // Trailing blanks are skipped for the test only. "/prog" and "/prog/" both give
    // "/prog/QVN.HLP"; an empty or blank folder finds no last character and gets a separator.
    const auto last = folder.find_last_not_of(' ');
    const bool ends_in_separator = last != std::string::npos && folder[last] == '/';
    return folder + (ends_in_separator ? "" : "/") + kHelpName;
}

Help::Help(app::DialogOwner& main, toolkit::Desktop& desktop, files::FileSystem& fs,
           std::string program_folder)
    : winhelp(desktop, fs),
      aboutqvn(desktop),
      infobrel(desktop),
      main_(main),
      program_folder_(std::move(program_folder)) {
    for (auto* window : {&aboutqvn.form, &infobrel.form}) {
        // The pointer is captured by value, since the loop variable is gone by the time the
        // handler runs.
        window->on_load = [this, window] { info_Load(*window); };
        window->on_unload = [this] { info_Unload(); };
    }
    aboutqvn.Command1.on_click = [this] {
        // Enabled before the window goes; info_Unload does the same for a close that does not come
        // from the button.
        main_.owner().set_enabled(true);
        aboutqvn.form.unload();
    };
    infobrel.Command1.on_click = [this] {
        main_.owner().set_enabled(true);
        infobrel.form.unload();
    };
}

void Help::helpinit(const std::string& owner) {
    helpowner = owner;
    helpfile = helpfile_in(program_folder_);
    helpwindow = {.wStructSize = 26,
                  .x = 256,
                  .y = 256,
                  .dx = 512,
                  .dy = 512,
                  .wMax = 0,
                  .rgchMember = {0, 0}};
}

void Help::helpsetpos(std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy) {
    helpwindow.x = x;
    helpwindow.y = y;
    helpwindow.dx = dx;
    helpwindow.dy = dy;
    winhelp.WinHelpA(helpowner, helpfile, HELP_SETWINPOS, &helpwindow);
}

void Help::helpcontents() {
    winhelp.WinHelpA(helpowner, helpfile, HELP_CONTENTS, std::uintptr_t{0});
}

void Help::helpsearch() {
    winhelp.WinHelpA(helpowner, helpfile, HELP_PARTIALKEY, kEmptyKey);
}

void Help::helpquit() {
    winhelp.WinHelpA(helpowner, helpfile, HELP_QUIT, kQuitData);
}

void Help::info_Load(toolkit::Form& window) {
    window.set_left(main_.dialogleft());
    window.set_top(main_.dialogtop());
    main_.owner().set_enabled(false);
}

void Help::info_Unload() {
    main_.owner().set_enabled(true);
}

}  // namespace qvn::help
