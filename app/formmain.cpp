// The layout of the main window, in twips.
#include "app/formmain.h"

#include <string>

#include "app/artwork.h"
#include "files/notes.h"

namespace qvn::app {

namespace {

using toolkit::Alignment;
using toolkit::Border;
using toolkit::CommandButton;
using toolkit::Control;
using toolkit::Form;
using toolkit::Frame;
using toolkit::Label;
using toolkit::Menu;
using toolkit::Rect;

// Lays out the main window: small helpers add a control, place it and set its caption, and
// make_formmain_controls calls them group by group, then returns references to what the form now
// holds. No handlers are set here, but the starting states matter, because MainWindow only changes
// them from there: which buttons are enabled, which panel is hidden, which menu entry is off and
// which timers run. The chassis buttons are made in column order but stored by chassisnum, which
// is how chassisbutton and MainWindow find them.
constexpr toolkit::Color kVariantListColor = 0xE0E0E0;

// Where each chassis button stands in the column, top to bottom, by tonnage.
constexpr struct {
    // Index into both record::chassistable and chassisbuttons. Every chassis needs its row here:
    // one left out would leave a null pointer, which MainWindow's constructor and clearbuttons
    // follow without a test.
    int chassisnum;
    // Distance from the top of Frame1. The rows step by 240 twips and the buttons are 255 high, so
    // neighbours overlap by 15 twips, one pixel at 96 dpi. The last one ends at 3600 + 255 = 3855,
    // inside the frame's 3975.
    double top;
} kButtonColumn[] = {
    {1, 240},   {5, 480},   {4, 720},  {8, 960},   {11, 1200}, {6, 1440}, {3, 1680}, {9, 1920},
    {10, 2160}, {12, 2400}, {2, 2640}, {14, 2880}, {13, 3120}, {7, 3360}, {0, 3600},
};

// A null container puts the control on the form itself. Otherwise r counts from the container's
// corner, so moving a frame moves its contents along with it.
template <class T>
T& add(Form& f, Control* container, const std::string& name, Rect r, const char* caption = "") {
    T& control = f.add<T>(container, name);
    control.set_place(r);
    control.set_caption(caption);
    return control;
}

CommandButton& button(Form& f, Control* frame, const std::string& name, const char* caption, Rect r,
                      bool enabled = true) {
    CommandButton& b = add<CommandButton>(f, frame, name, r, caption);
    b.set_enabled(enabled);
    return b;
}

Menu& menu(Form& f, Menu* parent, const char* name, const char* caption) {
    Menu& m = f.add<Menu>(parent, name);
    m.set_caption(caption);
    return m;
}

// The interval is set before the timer is enabled, so an armed timer doesn't start on an interval
// it wasn't given.
toolkit::Timer& timer(Form& f, const char* name, int interval, bool armed) {
    auto& t = f.add<toolkit::Timer>(name);
    t.set_interval(interval);
    t.set_timer_enabled(armed);
    return t;
}

// These lists serve as data, not as display: MainWindow refreshes them, reads their entries and
// sets their index, but the user picks from List1.
files::FileList& listing(Form& f, files::FileSystem& fs, const char* name, double left,
                         double top) {
    auto& l = f.add<files::FileList>(nullptr, name, fs);
    l.set_place({left, top, 1575, 2535});
    l.set_visible(false);  // right of the window's width: never seen
    return l;
}

}  // namespace

FormMainControls make_formmain_controls(Form& f, files::FileSystem& fs) {
    f.set_caption(kMainCaption);
    f.set_style({.max_box = false, .resizable = false});
    // Every group stands within 9420 x 6135 twips; the window shows them whole.
    f.set_client_sized(true);
    // Must cover the furthest groups: framenotes reaches 4800 + 4695 = 9495 across, and Frame1
    // reaches 2160 + 3975 = 6135 down.
    f.set_place({0, 0, 9540, 6195});
    f.set_backcolor(toolkit::kLightGrey);

    auto& picture = f.add<toolkit::PictureBox>(nullptr, "Picture1", toolkit::ControlKind::Image);
    picture.set_place({120, 120, 2430, 2055});
    picture.set_picture(mech_picture());
    // The picture is 150 x 113 pixels and the box 2430 x 2055 twips, or 162 x 137 pixels at 15
    // twips each, so it is scaled to fill the box.
    picture.set_stretch(true);
    picture.set_border(Border::Single);

    Frame& count = add<Frame>(f, nullptr, "Frame2", {2640, 720, 855, 975});
    add<Label>(f, &count, "Label2", {60, 120, 735, 375}, "Total Mechs")
        .set_alignment(Alignment::Center);
    // Stays empty until MainWindow::count_mechs writes the number.
    Label& countlabel = add<Label>(f, &count, "countlabel", {60, 480, 735, 375});
    countlabel.set_alignment(Alignment::Center);
    countlabel.set_font({.size = 12, .bold = true});

    Frame& selection = add<Frame>(f, nullptr, "Frame1", {120, 2160, 3375, 3975});
    selection.set_tag("Mech Selection");
    // This caption and the "My Variants" title below are the texts commview_Click and clearbuttons
    // set for the user's own mechs, so the window starts out matching that list.
    CommandButton& commview =
        button(f, &selection, "commview", "View Last game Mechs", {1320, 180, 1935, 375});
    Label& title = add<Label>(f, &selection, "Label1", {1320, 600, 1935, 255}, "My Variants");
    title.set_border(Border::Single);
    title.set_alignment(Alignment::Center);
    title.set_tag("Variant List Title");
    auto& list = add<toolkit::ListBox>(f, &selection, "List1", {1320, 960, 1935, 2790});
    list.set_backcolor(kVariantListColor);
    list.set_tag("Variant List");
    std::array<CommandButton*, record::kChassisCount> chassisbuttons{};
    for (const auto& [chassisnum, top] : kButtonColumn) {
        const record::ChassisRow& row = record::chassistable[static_cast<std::size_t>(chassisnum)];
        // The caption is a pointer into a temporary string, good only until this call ends. The
        // button starts disabled; getbuttons enables it once the listing has a mech of that
        // chassis.
        chassisbuttons[static_cast<std::size_t>(chassisnum)] =
            &button(f, &selection, std::string(row.button), std::string(row.chassisname).c_str(),
                    {120, top, 1095, 255}, false);
    }
    chassisbuttons[0]->set_tag("Chasis Select Buttons");

    Frame& views = add<Frame>(f, nullptr, "Frame3", {3600, 0, 1095, 1695});
    CommandButton& commnotes = button(f, &views, "commnotes", "Notes", {120, 240, 855, 375});
    CommandButton& criticals = button(f, &views, "criticals", "Criticals", {120, 720, 855, 375});
    // Starts disabled, the state show_panel gives the button of the panel in view, while Notes and
    // Criticals start enabled.
    CommandButton& weapons = button(f, &views, "weapons", "Weapons", {120, 1200, 855, 375}, false);

    Frame& manipulation = add<Frame>(f, nullptr, "Frame4", {3600, 2160, 1095, 2655});
    manipulation.set_tag("Mech Manipulation");
    // One below the other, 480 twips apart.
    const auto manipulator = [&f, &manipulation](const char* name, const char* caption,
                                                 int row) -> CommandButton& {
        // Row 4 gives 240 + 480 * 4 = 2160 and ends at 2535, inside the frame's 2655. The 240.0
        // makes the sum a double; an int worked out from row would be a narrowing conversion
        // inside the braces and wouldn't compile. All five start disabled, as nothing is selected
        // yet.
        return button(f, &manipulation, name, caption, {120, 240.0 + 480 * row, 855, 375}, false);
    };
    CommandButton& commcopy = manipulator("commcopy", "Copy", 0);
    CommandButton& commmove = manipulator("commmove", "Move", 1);
    CommandButton& commname = manipulator("commname", "Name", 2);
    CommandButton& commdelete = manipulator("commdelete", "Delete", 3);
    CommandButton& commcancel = manipulator("commcancel", "Cancel", 4);

    Frame& scan = add<Frame>(f, nullptr, "Frame5", {3600, 4920, 1095, 1215}, "Cheat Scan");
    CommandButton& common = button(f, &scan, "common", "Activate", {120, 240, 855, 375});
    auto& checkreset =
        add<toolkit::CheckBox>(f, &scan, "checkreset", {60, 630, 1005, 555}, "Reset enemy mech's");

    Frame& notes = add<Frame>(f, nullptr, "framenotes", {4800, 0, 4695, 6135}, "Personal Notes");
    // Hidden until the Notes button has show_panel bring it up.
    notes.set_visible(false);
    auto& text = add<toolkit::TextBox>(f, &notes, "Text1", {120, 360, 4455, 4935});
    text.set_multiline(true);
    // List1_Click enables the box when one of the user's own mechs is selected.
    text.set_enabled(false);
    // What the box shows is what Save stores.
    text.set_max_length(files::kNotesLength);
    CommandButton& commsave = button(f, &notes, "commsave", "Save", {1080, 5520, 855, 375}, false);
    CommandButton& commclear =
        button(f, &notes, "commclear", "Clear", {2640, 5520, 855, 375}, false);

    files::FileList& filemy = listing(f, fs, "filemy", 9840, 120);
    files::FileList& fileenemy = listing(f, fs, "fileenemy", 9840, 3000);
    files::FileList& file1 = listing(f, fs, "File1", 11520, 120);

    // Timer1 and Timer2 run from the start. FolderChooser arms Timer1 again, with the same
    // interval, after a new folder is chosen.
    toolkit::Timer& timer1 = timer(f, "Timer1", 1, true);
    toolkit::Timer& timer2 = timer(f, "Timer2", 1, true);
    toolkit::Timer& timer3 = timer(f, "Timer3", 15000, false);
    toolkit::Timer& timer4 = timer(f, "Timer4", 1, false);

    Menu& file = menu(f, nullptr, "file", "File");
    Menu& exit = menu(f, &file, "exit", "Exit");
    Menu& mekdir = menu(f, &file, "mekdir", "Mek Directory");
    Menu& view = menu(f, nullptr, "view", "View");
    Menu& filename = menu(f, &view, "filename", "File Name");
    Menu& mechname = menu(f, &view, "mechname", "Mech name");
    // The entry of the style in use is the disabled one, so this matches a start in
    // ListStyle::MechName. set_liststyle keeps the pair that way afterwards.
    mechname.set_enabled(false);
    Menu& tools = menu(f, nullptr, "tools", "Tools");
    Menu& cheat = menu(f, &tools, "cheat", "Midgame Cheat Scan Setup");
    Menu& help = menu(f, nullptr, "help", "Help");
    Menu& contents = menu(f, &help, "contents", "Contents");
    Menu& search = menu(f, &help, "search", "Search for help on");
    Menu& about = menu(f, &help, "about", "About Quorvane");
    Menu& aboutbrel = menu(f, &help, "aboutbrel", "About Tarrowind Productions");

    // The sheet's panels come last, over the notes panel at the same place.
    const record::SheetControls sheet = record::make_sheet_controls(f);

    // The names must stand in the order in which FormMainControls declares its members, or the
    // designated initialisers don't compile. References can't be bound later, so every control has
    // to exist by now.
    return FormMainControls{
        .Picture1 = picture,
        .countlabel = countlabel,
        .Frame1 = selection,
        .commview = commview,
        .Label1 = title,
        .List1 = list,
        .chassisbuttons = chassisbuttons,
        .commnotes = commnotes,
        .criticals = criticals,
        .weapons = weapons,
        .commcopy = commcopy,
        .commmove = commmove,
        .commname = commname,
        .commdelete = commdelete,
        .commcancel = commcancel,
        .common = common,
        .checkreset = checkreset,
        .sheet = sheet,
        .framenotes = notes,
        .Text1 = text,
        .commsave = commsave,
        .commclear = commclear,
        .filemy = filemy,
        .fileenemy = fileenemy,
        .File1 = file1,
        .Timer1 = timer1,
        .Timer2 = timer2,
        .Timer3 = timer3,
        .Timer4 = timer4,
        .exit = exit,
        .mekdir = mekdir,
        .filename = filename,
        .mechname = mechname,
        .cheat = cheat,
        .contents = contents,
        .search = search,
        .about = about,
        .aboutbrel = aboutbrel,
    };
}

// The row's chassisnum picks the button, not its place in the column. getbuttons counts on the
// null result to pass over files whose code fits no chassis.
toolkit::CommandButton* FormMainControls::chassisbutton(std::string_view chassiscode) const {
    const record::ChassisRow* row = record::find_chassis(chassiscode);
    return row == nullptr ? nullptr : chassisbuttons[static_cast<std::size_t>(row->chassisnum)];
}

}  // namespace qvn::app
