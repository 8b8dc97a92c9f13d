// The wiring of the program's windows.
#include "program/program.h"

namespace qvn::program {

// Members are made in the order the class declares them, so files, settings and record come before
// the windows that take them, and main before all that refer to it.
Program::Program(toolkit::Desktop& desktop, files::FileSystem& fs,
                 const std::string& program_folder, const std::string& settings_folder)
    : files(fs, desktop),
      main(desktop, files, settings, record),
      commands(main, desktop, files, settings),
      rename(main, desktop, files, settings, record),
      chooser(main, desktop, files, settings, settings_folder),
      help(main, desktop, files, program_folder),
      startup(main, help, desktop, files, settings, record, settings_folder),
      cheatscan(main, desktop, files, settings, settings_folder) {
    // Handed over afterwards because commands itself needs main to be made.
    main.set_pending_move(commands);

    app::FormMain& f = main.formmain;
    f.contents.on_click = [this] {
        // The placement is set before the viewer opens, since opening uses it.
        help.helpsetpos(25, 25, 250, 250);
        help.helpcontents();
    };
    f.search.on_click = [this] { help.helpsearch(); };
    f.about.on_click = [this] { help.aboutqvn.form.show(); };
    f.aboutbrel.on_click = [this] { help.infobrel.form.show(); };
}

}  // namespace qvn::program
