// The cheat scan.
#include "cheatscan/cheat_scan.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cheatscan/alerts.h"
#include "files/naming.h"
#include "record/sheet_controls.h"

namespace qvn::cheatscan {

namespace {

// An interval without a value (or below 1) would never come round: a pass every tick.
int ticks_per_pass(const app::Setting& scaninterval) {
    return std::max(1, app::value_of(scaninterval));
}

// A missile total above its limit, with its switch on, paints its label.
bool exceeded(toolkit::Label& label, const app::Setting& limit, const app::Setting& on) {
    if (!app::is_on(on)) return false;
    if (record::caption_number(label) <= app::value_of(limit)) return false;
    label.set_backcolor(record::kBrokenRuleColor);
    return true;
}

}  // namespace

CheatScan::CheatScan(app::ScanHost& main, toolkit::Desktop& desktop, files::FileSystem& fs,
                     app::Settings& settings, std::string program_folder)
    : scanner(desktop),
      timebox(desktop),
      main_(main),
      desktop_(desktop),
      fs_(fs),
      settings_(settings),
      program_folder_(std::move(program_folder)) {
    app::FormMain& f = main_.controls();
    f.common.on_click = [this] { common_Click(); };
    f.Timer3.on_timer = [this] { Timer3_Timer(); };
    f.Timer4.on_timer = [this] { Timer4_Timer(); };
    f.cheat.on_click = [this] { cheat_Click(); };

    scanner.form.on_load = [this] { Scanner_Load(); };
    scanner.form.on_unload = [this] { Scanner_Unload(); };
    scanner.Command1.on_click = [this] { Command1_Click(); };

    app::Settings& s = settings_;
    TimeBox& t = timebox;
    t.form.on_load = [this] { timebox_Load(); };
    t.form.on_unload = [this] { timebox_Unload(); };
    t.HScroll1.on_change = [this] { HScroll1_Change(); };
    t.HScroll2.on_change = [&s, &t] { s.alertstep = t.HScroll2.value(); };
    t.HScroll3.on_change = [&s, &t] {
        t.labellrm.set_caption(std::to_string(t.HScroll3.value()));
        s.maxlrm = t.HScroll3.value();
    };
    t.HScroll4.on_change = [&s, &t] {
        t.labelssrm.set_caption(std::to_string(t.HScroll4.value()));
        s.maxssrm = t.HScroll4.value();
    };
    t.HScroll5.on_change = [&s, &t] {
        t.labelrack.set_caption(std::to_string(t.HScroll5.value()));
        s.maxracks = t.HScroll5.value();
    };
    t.HScroll6.on_change = [&s, &t] { s.missilepause = t.HScroll6.value(); };
    t.checklrm.on_click = [&s, &t] { s.alertlrm = t.checklrm.value(); };
    t.checkrack.on_click = [&s, &t] { s.alertracks = t.checkrack.value(); };
    t.checkssrm.on_click = [&s, &t] { s.alertssrm = t.checkssrm.value(); };
    t.commset.on_click = [this] { commset_Click(); };
    t.commcancel.on_click = [this] { commcancel_Click(); };
    t.Command1.on_click = [this] {
        silence_.tell_if_silent(desktop_);
        general_pattern(desktop_, settings_.alertstep);
    };
    t.Command2.on_click = [this] {
        silence_.tell_if_silent(desktop_);
        missile_pattern(desktop_, kTestBursts, settings_.missilepause);
    };
}

// Passes.

void CheatScan::checkall() {
    app::FormMain& f = main_.controls();
    f.fileenemy.refresh();
    main_.getbuttons();
    for (toolkit::CommandButton* button : f.chassisbuttons) {
        if (button->enabled() && main_.cheatflag() == 0) {
            button->click();
            scan();
        }
    }
    main_.set_cheatflag(0);
}

void CheatScan::scan() {
    const int n = main_.controls().List1.list_count();
    for (state.scanindex = 0; state.scanindex < n; ++state.scanindex) {
        // The walk ends at the mech that broke a rule, so that the main window shows it;
        // its missile totals are still checked, and alerted after the general alert. The
        // flag may stand already (the listing's own selection), so each entry is judged by
        // the verdict of its own selection.
        const bool broke_rule = main_.select(state.scanindex);
        if (broke_rule) alert();
        if (missile_checks()) state.missilehit = 1;
        if (state.missilehit == 1) {
            state.missilehit = 0;
            balert2();
            return;
        }
        if (broke_rule) return;
    }
}

bool CheatScan::missile_checks() {
    record::SheetControls& sheet = main_.controls().sheet;
    const app::Settings& s = settings_;
    // Each check runs, so one mech can have two or three labels painted.
    const bool racks = exceeded(sheet.racklabel, s.maxracks, s.alertracks);
    const bool lrm = exceeded(sheet.lrmlabel, s.maxlrm, s.alertlrm);
    const bool ssrm = exceeded(sheet.ssrmlabel, s.maxssrm, s.alertssrm);
    return racks || lrm || ssrm;
}

void CheatScan::alert() {
    general_pattern(desktop_, settings_.alertstep);
    stopscan();
}

void CheatScan::balert2() {
    missile_pattern(desktop_, kAlertBursts, settings_.missilepause);
    stopscan();
}

// Activation, the timers and the scanner window.

void CheatScan::stopscan() {
    main_.set_cheatflag(1);
    main_.controls().Timer3.set_timer_enabled(false);
    state.scanticks = 1;
    main_.controls().form.show();
    scanner.form.hide();
}

void CheatScan::common_Click() {
    app::FormMain& f = main_.controls();
    // Told while the main window still shows; the scan starts all the same.
    silence_.tell_if_silent(desktop_);
    // A move still waiting would be completed by the scan's first selection: end it first.
    main_.end_waiting_move();
    // Files that can't be deleted stay; the others go all the same.
    if (app::is_on(settings_.resetenemy)) {
        fs_.remove_matching(settings_.mekfolder, files::kAnyEnemyPattern);
    }
    f.List1.clear();
    main_.clearbuttons();
    f.List1.set_list_index(-1);
    f.form.hide();
    scanner.form.show();
    state.scanticks = 1;
    main_.set_cheatflag(0);
    // The list-source toggle turns to the last game's mechs; it sets selindex to -1.
    main_.set_viewlast(0);
    main_.commview_Click();
    f.Timer4.set_timer_enabled(true);
    f.Timer3.set_timer_enabled(true);
}

void CheatScan::Timer4_Timer() {
    checkall();
    main_.controls().Timer4.set_timer_enabled(false);
}

void CheatScan::Timer3_Timer() {
    if (state.scanticks == ticks_per_pass(settings_.scaninterval)) {
        checkall();
        state.scanticks = 1;
    } else {
        ++state.scanticks;
    }
}

void CheatScan::Scanner_Load() {
    scanner.form.set_left(main_.dialogleft());
    scanner.form.set_top(main_.dialogtop());
}

void CheatScan::Command1_Click() {
    main_.controls().Timer3.set_timer_enabled(false);
    state.scanticks = 1;
    main_.controls().form.show();
    scanner.form.hide();
    scanner.form.unload();
}

void CheatScan::Scanner_Unload() {
    // The pass at activation has not come yet only when the scan is ended at once; it
    // must not come after the user ended the scan.
    main_.controls().Timer4.set_timer_enabled(false);
    stopscan();
}

// The scan settings window.

void CheatScan::cheat_Click() {
    timebox.form.show();
}

void CheatScan::timebox_Load() {
    app::Settings& s = settings_;
    TimeBox& t = timebox;
    t.form.set_left(main_.dialogleft());
    t.form.set_top(main_.dialogtop());
    app::getsettings(fs_, program_folder_, s, app::SettingsRead::ScanOnly);
    if (!s.scaninterval) s.scaninterval = 1;
    main_.owner().set_enabled(false);
    // Taken once the bar shows the interval, so that Cancel puts back what the window
    // opened with, also when the file held an interval the bar can't show.
    put_on_bar(t.HScroll1, s.scaninterval);
    state.intervalbackup = s.scaninterval;
    t.Label1.set_caption(minutes_text(interval_minutes(app::value_of(s.scaninterval))));
    if (app::value_of(s.missilepause) < 50) s.missilepause = 100;
    put_on_bar(t.HScroll6, s.missilepause);

    const bool first_run = app::value_of(s.savedonce) == 0;
    if (first_run) s.alertstep = 5;
    put_on_bar(t.HScroll2, s.alertstep);
    if (first_run) s.maxlrm = 30;
    put_on_bar(t.HScroll3, s.maxlrm);
    t.labellrm.set_caption(std::to_string(app::value_of(s.maxlrm)));
    if (first_run) s.maxssrm = 30;
    put_on_bar(t.HScroll4, s.maxssrm);
    t.labelssrm.set_caption(std::to_string(app::value_of(s.maxssrm)));
    if (first_run) s.maxracks = 3;
    put_on_bar(t.HScroll5, s.maxracks);
    t.labelrack.set_caption(std::to_string(app::value_of(s.maxracks)));

    // A box shows ticked only a switch that the scan takes as on.
    t.checklrm.set_value(app::is_on(s.alertlrm) ? 1 : 0);
    t.checkssrm.set_value(app::is_on(s.alertssrm) ? 1 : 0);
    t.checkrack.set_value(app::is_on(s.alertracks) ? 1 : 0);
}

void CheatScan::put_on_bar(toolkit::HScrollBar& bar, app::Setting& setting) {
    bar.set_value(app::value_of(setting));
    // A value outside the bar's range (a damaged file) takes the bar's nearest end, also
    // when that end is the bar's start value and no Change came.
    if (app::value_of(setting) != bar.value()) setting = static_cast<std::int16_t>(bar.value());
}

void CheatScan::HScroll1_Change() {
    settings_.scaninterval = static_cast<std::int16_t>(timebox.HScroll1.value());
    state.intervaltext = interval_minutes(timebox.HScroll1.value());
    timebox.Label1.set_caption(minutes_text(state.intervaltext));
}

void CheatScan::commset_Click() {
    app::Settings& s = settings_;
    TimeBox& t = timebox;
    main_.owner().set_enabled(true);
    s.alertracks = t.checkrack.value();
    s.alertlrm = t.checklrm.value();
    s.alertssrm = t.checkssrm.value();
    if (!app::savesettings(fs_, program_folder_, s)) {
        desktop_.message_box(
            "The scan settings could not be saved. They stay in use until the program ends.",
            "Cheat Scan", toolkit::kStyleOkExclamation);
    }
    closing_from_set_ = true;
    t.form.unload();
    closing_from_set_ = false;
}

void CheatScan::commcancel_Click() {
    main_.owner().set_enabled(true);
    settings_.scaninterval = state.intervalbackup;
    timebox.form.unload();
}

void CheatScan::timebox_Unload() {
    main_.owner().set_enabled(true);
    if (!closing_from_set_) settings_.scaninterval = state.intervalbackup;
}

}  // namespace qvn::cheatscan
