// Start-up, the splash, the main window's load, its one-shot timers and exit.
#include "app/startup.h"

#include <string>
#include <vector>

#include "app/tell.h"
#include "files/renumber.h"
#include "files/repair.h"
#include "record/chassis.h"
#include "record/mekimage.h"

namespace qvn::app {

namespace {

constexpr int kPicturesInterval = 3000;  // ms, from the third picture on

// Centres a window of the given size on the full-screen client area, in twips.
float centred(int screen_pixels, double window_twips) {
    return static_cast<float>(screen_pixels / 2.0 * 15 - window_twips / 2);
}

}  // namespace

Startup::Startup(MainWindow& main, HelpSession& help, toolkit::Desktop& desktop,
                 files::FileSystem& fs, Settings& settings, record::RecordState& record,
                 std::string program_folder)
    : splash(desktop),
      main_(main),
      help_(help),
      desktop_(desktop),
      fs_(fs),
      settings_(settings),
      record_(record),
      program_folder_(std::move(program_folder)) {
    splash.form.on_load = [this] { splash_Load(); };
    splash.Timer1.on_timer = [this] { splash_Timer1_Timer(); };
    splash.form.on_unload = [this] { splash_Unload(); };
    FormMain& f = main_.formmain;
    f.form.on_load = [this] { formmain_Load(); };
    f.form.on_unload = [this] { formmain_Unload(); };
    f.Timer1.on_timer = [this] { Timer1_Timer(); };
    f.Timer2.on_timer = [this] { Timer2_Timer(); };
    f.exit.on_click = [this] { exit_Click(); };
}

void Startup::Main() {
    const toolkit::ScreenSize screen = desktop_.screen();
    screenwidth = screen.width;
    screenheight = screen.height;
    getsettings(fs_, program_folder_, settings_, SettingsRead::All);
    splash.form.show();
}

// The splash.

void Startup::splash_Load() {
    splash.form.set_left(centred(screenwidth, splash.form.width()));
    splash.form.set_top(centred(screenheight, splash.form.height()));
    record_.loopcounter = 0;
}

void Startup::splash_Timer1_Timer() {
    if (record_.loopcounter < 2) {
        const auto next = static_cast<std::size_t>(record_.loopcounter + 1);
        splash.Picture1[0]->set_picture(splash.Picture1[next]->picture());
        ++record_.loopcounter;
        if (record_.loopcounter > 1) splash.Timer1.set_interval(kPicturesInterval);
    } else {
        main_.formmain.form.show();
        splash.form.unload();
    }
}

// Should the splash go before its third tick, the main window comes at once.
void Startup::splash_Unload() {
    if (!main_.formmain.form.loaded()) main_.formmain.form.show();
}

// The main window's load, its timers and exit.

void Startup::formmain_Load() {
    FormMain& f = main_.formmain;
    help_.helpinit(f.form.name());
    if (settings_.mekfolder.empty()) settings_.mekfolder = std::string(kDefaultMekfolder);
    main_.listsource = ListSource::My;
    files::Listings l = main_.listings();
    files::dirset(l, settings_.mekfolder);
    main_.liststyle = ListStyle::MechName;
    main_.curchassis = record::kNoChassis;
    f.checkreset.set_value(value_of(settings_.resetenemy));
    main_.set_cheatflag(0);
    const float left = centred(screenwidth, f.form.width());
    const float top = centred(screenheight, f.form.height());
    main_.set_dialog_place(left, top);
    f.form.set_left(left);
    f.form.set_top(top);
    main_.count_mechs();
    main_.keepindex = -1;
}

void Startup::formmain_Unload() {
    help_.helpquit();
    settings_.savedonce = 1;
    // After Exit wrote them, a failure here leaves the same settings in the file.
    if (!savesettings(fs_, program_folder_, settings_) && !saved_at_exit_) {
        tell(desktop_,
             "The settings could not be written to " + settings_path(program_folder_) +
                 ". It keeps the settings it had before.",
             "Quorvane");
    }
    desktop_.quit();
}

void Startup::Timer1_Timer() {
    FormMain& f = main_.formmain;
    // What a stopped renumbering or move left is put right before the folder is listed.
    const std::vector<std::string> repaired = files::repair_folder(fs_, settings_.mekfolder);
    if (!repaired.empty()) {
        std::string text =
            "The last work on the mech files was stopped before its end. Put right now:";
        for (const auto& line : repaired)
            text += "\n" + line;
        tell(desktop_, text, "Mech files");
    }
    // An entry remembered in another folder means nothing in this one.
    main_.keepindex = -1;
    files::Listings l = main_.listings();
    // Told here, once after the start and once after each folder change.
    if (!files::dirset(l, settings_.mekfolder)) {
        const bool gone = !fs_.folder_exists(settings_.mekfolder);
        tell(desktop_,
             "No mechs can be listed: the mek folder " + settings_.mekfolder +
                 (gone ? " is not there." : " can't be read; access to it is refused."),
             "Quorvane");
    }
    // The files held from another folder are no files of this one.
    record::forget_held(record_);
    main_.clearbuttons();
    main_.getbuttons();
    main_.cleardata();
    files::optimize(fs_, settings_.mekfolder, l);
    main_.count_mechs();
    f.Timer1.set_timer_enabled(false);
}

void Startup::Timer2_Timer() {
    main_.changestyle();
    main_.formmain.Timer2.set_timer_enabled(false);
}

void Startup::exit_Click() {
    help_.helpquit();
    settings_.savedonce = 1;
    saved_at_exit_ = savesettings(fs_, program_folder_, settings_);
    // The closing writes the settings once more.
    main_.formmain.form.unload();
}

}  // namespace qvn::app
