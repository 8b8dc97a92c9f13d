// The layouts of the About window and the maker's window.
#include "help/info_windows.h"

#include "app/artwork.h"

namespace qvn::help {

namespace {

using toolkit::Form;
using toolkit::Label;
using toolkit::Rect;

// Returns the label, which belongs to the form, so that a caller can go on to set its font or
// alignment.
Label& label(Form& f, const char* name, Rect r, const char* caption) {
    Label& l = f.add<Label>(nullptr, name);
    l.set_place(r);
    l.set_caption(caption);
    return l;
}

// Both windows name this control Image1, as InfoControls does. Stretching fits the picture to r,
// so r alone sets its size on the window.
toolkit::PictureBox& image(Form& f, Rect r, toolkit::PictureRef picture) {
    auto& box = f.add<toolkit::PictureBox>(nullptr, "Image1", toolkit::ControlKind::Image);
    box.set_place(r);
    box.set_picture(std::move(picture));
    box.set_stretch(true);
    box.set_border(toolkit::Border::Single);
    return box;
}

toolkit::CommandButton& done(Form& f, Rect r) {
    auto& b = f.add<toolkit::CommandButton>(nullptr, "Command1");
    b.set_place(r);
    b.set_caption("Done");
    return b;
}

// Returns the form so that the call can stand as an argument of image, which puts the form's own
// settings ahead of its first control. The height is used to the last twip: Label18 ends at 5880 +
// 255 = 6135.
Form& about_form(Form& f) {
    f.set_caption("About QVN");
    f.set_client_sized(true);
    f.set_place({0, 0, 5850, 6135});
    f.set_backcolor(toolkit::kLightGrey);
    return f;
}

Form& infobrel_form(Form& f) {
    f.set_caption("Tarrowind Productions");
    // With no close box, the Done button is the window's own way out. The size is fixed because
    // nothing here rearranges the controls.
    f.set_style({.title_bar = true,
                 .close_box = false,
                 .min_box = false,
                 .max_box = false,
                 .taskbar = false,
                 .resizable = false,
                 .border = true,
                 .icon = true});
    f.set_client_sized(true);
    f.set_place({0, 0, 6315, 2790});
    return f;
}

// The lines of the About window above its button; the abilities indented by blanks.
constexpr struct {
    // Label18 is not in the table: about_lines adds it after the button.
    const char* name;
    double left;
    // Rows of one block are 240 apart; steps of 480 and 360 set off the line that opens the list
    // of abilities. The first row, at 960, clears the picture, which ends at 120 + 735 = 855.
    double top;
    // The rows reach 5655 at the farthest, as 240 + 5415 in Label16, inside the form's 5850.
    double width;
    const char* caption;
} kAboutLines[] = {
    {"Label1", 960, 960, 4695, "Quorvane is a utility for the serious mech pilot."},
    {"Label2", 240, 1200, 4695, "At startup, behind the scenes, it optimizes your mek folder by"},
    {"Label3", 240, 1440, 4695,
     "repairing any errors in the numbering sequence of your mek files."},
    {"Label4", 240, 1680, 4695, "These numbering errors when present can cause mechs to appear"},
    {"Label5", 240, 1920, 4695, "to be missing from your inventory at game time. "},
    {"Label6", 240, 2400, 4695, "This program gives you the following abilities:"},
    {"Label7", 240, 2760, 4695, "           Rename Mechs"},
    {"Label8", 240, 3000, 4695, "           Delete Mechs"},
    {"Label9", 240, 3240, 4695, "           Move Mechs to a different place in your list"},
    {"Label10", 240, 3480, 4695, "           Copy enemy mechs from a previous game"},
    {"Label11", 240, 3720, 4695, "           Keep personal notes on your mechs"},
    {"Label12", 240, 3960, 4695, "           Quick reference of Weapons on board any mech"},
    {"Label13", 240, 4200, 4695, "           View details on Enemy and your own Mechs"},
    {"Label14", 240, 4440, 4695, "           Detect many cheats"},
    {"Label15", 240, 4680, 5175,
     "           Define what a cheat is as far as specific rules are concerned"},
    {"Label16", 240, 4920, 5415,
     "               (ex. Registry level 3 Misile boat rules or Energy weapons only)"},
    {"Label17", 240, 5160, 4695,
     "           Being alerted of cheats being used in the middle of a game"},
    {"Label19", 240, 5400, 2895, "           See exactly what the cheat was."},
};

// Shown in one label that ends at 1080 + 1095 = 2175. The next label starts at 2280, so a longer
// text that needs a taller box has 105 twips to grow before the labels below must move.
constexpr const char* kMission =
    "Tarrowind Productions makes small, dependable tools for mech pilots. We believe the "
    "best fight is a fair one: our programs keep your mech bay in order, show every detail "
    "of the machines you face, and warn you the moment someone bends the rules. Made by "
    "pilots, for pilots.";

// The labels from top to bottom, the button among them; returns the button.
toolkit::CommandButton& about_lines(Form& f) {
    // The table's order is the order in which the labels are added; all get the same height, 255.
    for (const auto& line : kAboutLines)
        label(f, line.name, {line.left, line.top, line.width, 255}, line.caption);
    // The button spans 5640 to 6015 and so stands beside Label18, not above it: that label ends at
    // 240 + 2775 = 3015, left of the button's 3720.
    toolkit::CommandButton& b = done(f, {3720, 5640, 975, 375});
    label(f, "Label18", {240, 5880, 2775, 255}, "           2026 Tarrowind Productions");
    return b;
}

// Like about_lines, adds the button between the labels and returns it. The button ends at 240 +
// 975 = 1215, under the picture and clear of the text column at 1680.
toolkit::CommandButton& infobrel_lines(Form& f) {
    Label& title = label(f, "Label1", {1680, 120, 4215, 375}, "Tarrowind Productions");
    title.set_alignment(toolkit::Alignment::Center);
    title.set_font({.name = "Arial Rounded MT Bold",
                    .size = 14.25,
                    .bold = true,
                    .italic = true,
                    .underline = true});
    label(f, "Label2", {1680, 720, 1695, 255}, "Mission Statement:")
        .set_font({.name = "MS Sans Serif", .size = 8.25, .bold = true, .underline = true});
    label(f, "Label3", {1680, 1080, 4335, 1095}, kMission);
    toolkit::CommandButton& b = done(f, {240, 2160, 975, 375});
    label(f, "Label4", {1680, 2280, 1575, 255}, "Tarrowind Productions");
    label(f, "Label5", {1680, 2520, 4455, 255}, "http://www.tarrowind.example/quorvane");
    return b;
}

}  // namespace

InfoControls make_aboutqvn_controls(Form& f) {
    // A statement of its own, so that the form is set up and the picture added before about_lines
    // adds the rest. The references returned stay good only while the form keeps these controls.
    toolkit::PictureBox& image1 = image(about_form(f), {1320, 120, 3135, 735}, app::logo_picture());
    return InfoControls{.Image1 = image1, .Command1 = about_lines(f)};
}

InfoControls make_infobrel_controls(Form& f) {
    // The same order as in the About window: form, picture, then labels and button.
    toolkit::PictureBox& image1 =
        image(infobrel_form(f), {120, 120, 1335, 1095}, app::mech_picture());
    return InfoControls{.Image1 = image1, .Command1 = infobrel_lines(f)};
}

}  // namespace qvn::help
