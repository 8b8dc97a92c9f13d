// The layout of the main window, in twips.
#include "app/formmain.h"

#include <string>

#include "app/artwork.h"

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

// Creates the main window's controls by name, gives each its place and first state, and binds the
// class's references to them. build() runs as the initialiser of built_, after form and before the
// references, because get() can only find controls that exist. The sheet's controls are made
// later, by record::make_sheet_controls(), in their turn among the members. The constructor's body
// then fills the array of chassis buttons from the chassis table. Program attaches the handlers
// and enables the buttons that start disabled.
constexpr toolkit::Color kVariantListColor = 0xE0E0E0;

// Where each chassis button stands in the column, top to bottom, by tonnage.
constexpr struct {
    // An index into record::chassistable. Every chassis of that table needs one entry here, since
    // the constructor looks up a button for each row.
    int chassisnum;
    // The tops are 240 twips apart and the buttons 255 high, so neighbours share a 15 twip border.
    double top;
} kButtonColumn[] = {
    {1, 240},   {5, 480},   {4, 720},  {8, 960},   {11, 1200}, {6, 1440}, {3, 1680}, {9, 1920},
    {10, 2160}, {12, 2400}, {2, 2640}, {14, 2880}, {13, 3120}, {7, 3360}, {0, 3600},
};

// A null container puts the control on the window itself. The caption is set even when none is
// given, to an empty text.
template <class T>
T& add(Form& f, Control* container, const std::string& name, Rect r, const char* caption = "") {
    T& control = f.add<T>(container, name);
    control.set_place(r);
    control.set_caption(caption);
    return control;
}

// Buttons that need a selected mech or a found chassis are made disabled; Program enables them
// when there is something to act on.
CommandButton& button(Form& f, Control* frame, const std::string& name, const char* caption, Rect r,
                      bool enabled = true) {
    CommandButton& b = add<CommandButton>(f, frame, name, r, caption);
    b.set_enabled(enabled);
    return b;
}

// A null parent makes a heading of the menu bar; otherwise the entry goes under the parent.
Menu& menu(Form& f, Menu* parent, const char* name, const char* caption) {
    Menu& m = f.add<Menu>(parent, name);
    m.set_caption(caption);
    return m;
}

void timer(Form& f, const char* name, int interval, bool armed) {
    auto& t = f.add<toolkit::Timer>(name);
    t.set_interval(interval);
    t.set_timer_enabled(armed);
}

// These lists serve as readers of the folder: Program steps through them by index and asks for
// file names, so they must exist although the user doesn't see them.
void listing(Form& f, files::FileSystem& fs, const char* name, double left, double top) {
    auto& l = f.add<files::FileList>(nullptr, name, fs);
    l.set_place({left, top, 1575, 2535});
    l.set_visible(false);  // right of the window's width: never seen
}

}  // namespace

// Static because it runs while the references are still unbound, so it may use only its arguments.
// The result is constant and serves to give built_ an initialiser, which fixes the moment of the
// call.
bool FormMain::build(Form& f, files::FileSystem& fs) {
    f.set_caption(kMainCaption);
    f.set_style({.max_box = false, .resizable = false});
    // Every group stands within 9420 x 6135 twips; the window shows them whole.
    f.set_client_sized(true);
    // The tallest groups, the mech selection and the notes, end at 6135 twips: 2160 + 3975 and 0 +
    // 6135.
    f.set_place({0, 0, 9540, 6195});
    f.set_backcolor(toolkit::kLightGrey);

    auto& picture = f.add<toolkit::PictureBox>(nullptr, "Picture1", toolkit::ControlKind::Image);
    picture.set_place({120, 120, 2430, 2055});
    picture.set_picture(mech_picture());
    // The drawing is 150 x 113 pixels, 2250 x 1695 twips at 15 to the pixel, and is stretched to
    // fill the larger box.
    picture.set_stretch(true);
    picture.set_border(Border::Single);

    Frame& count = add<Frame>(f, nullptr, "Frame2", {2640, 720, 855, 975});
    add<Label>(f, &count, "Label2", {60, 120, 735, 375}, "Total Mechs")
        .set_alignment(Alignment::Center);
    Label& countlabel = add<Label>(f, &count, "countlabel", {60, 480, 735, 375});
    countlabel.set_alignment(Alignment::Center);
    countlabel.set_font({.size = 12, .bold = true});

    Frame& selection = add<Frame>(f, nullptr, "Frame1", {120, 2160, 3375, 3975});
    selection.set_tag("Mech Selection");
    button(f, &selection, "commview", "View Last game Mechs", {1320, 180, 1935, 375});
    Label& title = add<Label>(f, &selection, "Label1", {1320, 600, 1935, 255}, "My Variants");
    title.set_border(Border::Single);
    title.set_alignment(Alignment::Center);
    title.set_tag("Variant List Title");
    auto& list = add<toolkit::ListBox>(f, &selection, "List1", {1320, 960, 1935, 2790});
    list.set_backcolor(kVariantListColor);
    list.set_tag("Variant List");
    for (const auto& [chassisnum, top] : kButtonColumn) {
        // Indexing by chassisnum requires the table's rows to stand in chassisnum order.
        const record::ChassisRow& row = record::chassistable[static_cast<std::size_t>(chassisnum)];
        button(f, &selection, std::string(row.button), std::string(row.chassisname).c_str(),
               {120, top, 1095, 255}, false);
    }
    // This button comes from the loop above, so the lookup has to follow it.
    f.find("commdw")->set_tag("Chasis Select Buttons");

    Frame& views = add<Frame>(f, nullptr, "Frame3", {3600, 0, 1095, 1695});
    button(f, &views, "commnotes", "Notes", {120, 240, 855, 375});
    button(f, &views, "criticals", "Criticals", {120, 720, 855, 375});
    // Disabled as show_panel() leaves it when the weapons panel is the one on view.
    button(f, &views, "weapons", "Weapons", {120, 1200, 855, 375}, false);

    Frame& manipulation = add<Frame>(f, nullptr, "Frame4", {3600, 2160, 1095, 2655});
    manipulation.set_tag("Mech Manipulation");
    const char* const manipulators[][2] = {{"commcopy", "Copy"},
                                           {"commmove", "Move"},
                                           {"commname", "Name"},
                                           {"commdelete", "Delete"},
                                           {"commcancel", "Cancel"}};
    double top = 240;
    for (const auto& [name, caption] : manipulators) {
        // The order of the array is the order on screen. The tops run 240, 720, 1200, 1680, 2160,
        // so Cancel ends at 2535 inside a frame 2655 high.
        button(f, &manipulation, name, caption, {120, top, 855, 375}, false);
        top += 480;
    }

    Frame& scan = add<Frame>(f, nullptr, "Frame5", {3600, 4920, 1095, 1215}, "Cheat Scan");
    button(f, &scan, "common", "Activate", {120, 240, 855, 375});
    add<toolkit::CheckBox>(f, &scan, "checkreset", {60, 630, 1005, 555}, "Reset enemy mech's");

    Frame& notes = add<Frame>(f, nullptr, "framenotes", {4800, 0, 4695, 6135}, "Personal Notes");
    notes.set_visible(false);
    auto& text = add<toolkit::TextBox>(f, &notes, "Text1", {120, 360, 4455, 4935});
    text.set_multiline(true);
    // Opened for typing by List1_Click() when one of the user's own mechs is selected.
    text.set_enabled(false);
    button(f, &notes, "commsave", "Save", {1080, 5520, 855, 375}, false);
    button(f, &notes, "commclear", "Clear", {2640, 5520, 855, 375}, false);

    listing(f, fs, "filemy", 9840, 120);
    listing(f, fs, "fileenemy", 9840, 3000);
    // Narrowed to one chassis by chassis_Click(), while getbuttons() reads filemy or fileenemy to
    // see which chassis have mechs.
    listing(f, fs, "File1", 11520, 120);

    // Timer1 and Timer2 start armed with the shortest interval, and their handlers switch them off
    // again, so each fires once after the window comes up. Program arms them again when the folder
    // or a name changes. Timer3 and Timer4 wait until they are armed.
    timer(f, "Timer1", 1, true);
    timer(f, "Timer2", 1, true);
    timer(f, "Timer3", 15000, false);
    timer(f, "Timer4", 1, false);

    Menu& file = menu(f, nullptr, "file", "File");
    menu(f, &file, "exit", "Exit");
    menu(f, &file, "mekdir", "Mek Directory");
    Menu& view = menu(f, nullptr, "view", "View");
    menu(f, &view, "filename", "File Name");
    // The list starts out showing mech names, so this choice is the one already in force.
    menu(f, &view, "mechname", "Mech name").set_enabled(false);
    Menu& tools = menu(f, nullptr, "tools", "Tools");
    menu(f, &tools, "cheat", "Midgame Cheat Scan Setup");
    Menu& help = menu(f, nullptr, "help", "Help");
    menu(f, &help, "contents", "Contents");
    menu(f, &help, "search", "Search for help on");
    menu(f, &help, "about", "About Quorvane");
    menu(f, &help, "aboutbrel", "About Tarrowind Productions");
    return true;
}

// The members are initialised in the header's order, whatever the order here. get() casts without
// a check and dereferences what it finds, so both the name and the type must match what build() or
// make_sheet_controls() added; a renamed control has to change in both places.
FormMain::FormMain(toolkit::Desktop& desktop, files::FileSystem& fs)
    : form(desktop, "formmain"),
      built_(build(form, fs)),
      Picture1(get<toolkit::PictureBox>("Picture1")),
      countlabel(get<toolkit::Label>("countlabel")),
      Frame1(get<toolkit::Frame>("Frame1")),
      commview(get<toolkit::CommandButton>("commview")),
      Label1(get<toolkit::Label>("Label1")),
      List1(get<toolkit::ListBox>("List1")),
      commnotes(get<toolkit::CommandButton>("commnotes")),
      criticals(get<toolkit::CommandButton>("criticals")),
      weapons(get<toolkit::CommandButton>("weapons")),
      commcopy(get<toolkit::CommandButton>("commcopy")),
      commmove(get<toolkit::CommandButton>("commmove")),
      commname(get<toolkit::CommandButton>("commname")),
      commdelete(get<toolkit::CommandButton>("commdelete")),
      commcancel(get<toolkit::CommandButton>("commcancel")),
      common(get<toolkit::CommandButton>("common")),
      checkreset(get<toolkit::CheckBox>("checkreset")),
      sheet(record::make_sheet_controls(form)),
      framenotes(get<toolkit::Frame>("framenotes")),
      Text1(get<toolkit::TextBox>("Text1")),
      commsave(get<toolkit::CommandButton>("commsave")),
      commclear(get<toolkit::CommandButton>("commclear")),
      filemy(get<files::FileList>("filemy")),
      fileenemy(get<files::FileList>("fileenemy")),
      File1(get<files::FileList>("File1")),
      Timer1(get<toolkit::Timer>("Timer1")),
      Timer2(get<toolkit::Timer>("Timer2")),
      Timer3(get<toolkit::Timer>("Timer3")),
      Timer4(get<toolkit::Timer>("Timer4")),
      exit(get<toolkit::Menu>("exit")),
      mekdir(get<toolkit::Menu>("mekdir")),
      filename(get<toolkit::Menu>("filename")),
      mechname(get<toolkit::Menu>("mechname")),
      cheat(get<toolkit::Menu>("cheat")),
      contents(get<toolkit::Menu>("contents")),
      search(get<toolkit::Menu>("search")),
      about(get<toolkit::Menu>("about")),
      aboutbrel(get<toolkit::Menu>("aboutbrel")) {
    // The slot is the chassisnum, not the place in the column, so chassisbuttons[n] belongs to row
    // n of the table.
    for (const record::ChassisRow& row : record::chassistable) {
        chassisbuttons[static_cast<std::size_t>(row.chassisnum)] =
            &get<toolkit::CommandButton>(std::string(row.button).c_str());
    }
}

}  // namespace qvn::app
