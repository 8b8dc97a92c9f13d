// The help calls, the Help menu and the information windows' handlers.
#include "help/help.h"

#include "app/program.h"

namespace qvn::help {

namespace {

constexpr char kHelpName[] = "QVN.HLP";
constexpr char kEmptyKey[] = "";
// HELP_QUIT doesn't read its data; the old call passed four zero characters.
constexpr char kQuitData[4] = {};

}  // namespace

std::string helpfile_in(const std::string& folder) {
    // Trailing blanks are passed over in the search for a separator. An empty or all-blank folder
    // gives npos, which must be ruled out before it is used as an index. Both "/qvn" and "/qvn/"
    // lead to "/qvn/QVN.HLP".
    const auto last = folder.find_last_not_of(' ');
    const bool ends_in_separator = last != std::string::npos && folder[last] == '/';
    return folder + (ends_in_separator ? "" : "/") + kHelpName;
}

Help::Help(app::Program& program)
    : winhelp(program.desktop(), program.fs()),
      aboutqvn(program.desktop()),
      infobrel(program.desktop()),
      program_(program) {
    // The handlers capture this, so the object must stay at its address while they can run.
    // helpinit must still be called before the first help call, as it sets the owner and the file.
    wire();
}

void Help::wire() {
    app::FormMain& f = program_.formmain;
    f.contents.on_click = [this] {
        // The position goes out first, then the call that shows the contents.
        helpsetpos(25, 25, 250, 250);
        helpcontents();
    };
    f.search.on_click = [this] { helpsearch(); };
    f.about.on_click = [this] { aboutqvn.form.show(); };
    f.aboutbrel.on_click = [this] { infobrel.form.show(); };

    for (auto* window : {&aboutqvn.form, &infobrel.form}) {
        // window is captured by value because the loop variable is gone when the handler runs. It
        // points to a member form, which lives as long as this object.
        window->on_load = [this, window] { info_Load(*window); };
        window->on_unload = [this] { info_Unload(); };
    }
    aboutqvn.Command1.on_click = [this] {
        program_.formmain.form.set_enabled(true);
        aboutqvn.form.unload();
    };
    infobrel.Command1.on_click = [this] {
        program_.formmain.form.set_enabled(true);
        infobrel.form.unload();
    };
}

void Help::helpinit(const std::string& owner) {
    helpowner = owner;
    helpfile = helpfile_in(program_.program_folder());
    // Only stored here and first sent by helpsetpos, which replaces the position and size and
    // keeps the other fields.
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
    window.set_left(program_.shell.dialogleft);
    window.set_top(program_.shell.dialogtop);
    // Keeps the user in the information window. Every way of closing it must enable formmain
    // again, which is why both the button and the unload handler do so.
    program_.formmain.form.set_enabled(false);
}

void Help::info_Unload() {
    program_.formmain.form.set_enabled(true);
}

}  // namespace qvn::help
