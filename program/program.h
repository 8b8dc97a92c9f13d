// The program object: makes every window and job of the program and wires them together.
// It holds the program-wide values (the settings and the mech record) and no behaviour of
// its own. Headless: it runs on any Desktop, a real screen or a test.
#pragma once

#include <string>

#include "app/folder_chooser.h"
#include "app/main_window.h"
#include "app/mech_commands.h"
#include "app/rename_dialog.h"
#include "app/settings.h"
#include "app/startup.h"
#include "cheatscan/cheat_scan.h"
#include "files/file_system.h"
#include "files/listing_cache.h"
#include "help/help.h"
#include "record/record_state.h"
#include "toolkit/desktop.h"

namespace qvn::program {

class Program {
public:
    // The help file lives in program_folder, the settings file in settings_folder (the
    // program's folder unless it cannot hold the file, see app::settings_folder).
    Program(toolkit::Desktop& desktop, files::FileSystem& fs, const std::string& program_folder,
            const std::string& settings_folder);
    Program(toolkit::Desktop& desktop, files::FileSystem& fs, const std::string& program_folder)
        : Program(desktop, fs, program_folder, program_folder) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up procedure.
    void Main() { startup.Main(); }

    // Every window works through these: one reading of the folder serves every listing of
    // a handler.
    files::ListingCache files;
    app::Settings settings;
    record::RecordState record;

    app::MainWindow main;
    app::MechCommands commands;
    app::RenameDialog rename;
    app::FolderChooser chooser;
    help::Help help;
    app::Startup startup;
    cheatscan::CheatScan cheatscan;
};

}  // namespace qvn::program
