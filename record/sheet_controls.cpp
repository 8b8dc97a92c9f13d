// The sheet's two panels and their layout, in twips within each panel.
#include "record/sheet_controls.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace qvn::record {
namespace {

using toolkit::Frame;
using toolkit::Label;
using toolkit::ListBox;
using toolkit::Rect;

// Left, top, width and height, shared by both panels: they lie on top of each other, so only one
// can be of use at a time.
constexpr Rect kPanelPlace = {4800, 0, 4695, 6135};

// Critical Placement: a grid of two columns and four rows, one location per cell: a line
// with its name, the maximum and the armour, then its list, wide enough for the longest
// entry ("12 - Upper Leg Actuator") and tall enough for the six of a head or leg; a torso
// or an arm scrolls to its twelve.
constexpr double kCellLeft = 45;
// Two cells and the gap between them end at 45 + 2295 + 30 + 2295 = 4665, just inside the panel's
// width of 4695.
constexpr double kCellWidth = 2295;
constexpr double kCellGap = 30;
constexpr double kLineHeight = 195;
constexpr double kListHeight = 6 * kLineHeight + 60;
constexpr double kRowTop = 270;
// One whole cell: the line of 195, a space of 30 and the list of 1230. A change to the list's
// height has to be made here too, or the rows overlap. The fourth row ends at 270 + 4 * 1455 =
// 6090, within the panel's 6135.
constexpr double kRowStep = 1455;
// The armour label takes what the name, the maximum and the gap leave of the cell: 2295 - 1065 -
// 525 - 30 = 675.
constexpr double kNameWidth = 1065;
constexpr double kMaxWidth = 525;
constexpr double kArmorGap = 30;

// One cell of the grid. The strings list, max, armor and name_label are the names the controls get
// in the form; name is the text shown.
struct Cell {
    Location location;
    const char* list;
    const char* max;
    const char* armor;
    const char* name_label;
    const char* name;
    int entries;  // design entries "1".."n"
};

// The order here is the order on the panel, left to right and then down. It doesn't have to match
// the order of Location, since the controls are filed by location. Each of the eight locations
// must appear once, or its pointer stays null and is dereferenced when the result is put together.
constexpr std::array<Cell, 8> kCells = {{
    {Location::head, "Headlist", "lha", "lhb", "headname", "Head", 6},
    {Location::rtorso, "Rtorsolist", "lrta", "lrtb", "rtorsoname", "Right Torso", 12},
    {Location::ctorso, "Ctorsolist", "lcta", "lctb", "ctorsoname", "Mid Torso", 12},
    {Location::ltorso, "Ltorsolist", "llta", "lltb", "ltorsoname", "LTorso", 12},
    {Location::rarm, "Rarmlist", "lraa", "lrab", "rarmname", "Right Arm", 12},
    {Location::larm, "Larmlist", "llaa", "llab", "larmname", "Left Arm", 12},
    {Location::rleg, "Rleglist", "lrla", "lrlb", "rlegname", "Right Leg", 6},
    {Location::lleg, "Lleglist", "llla", "lllb", "llegname", "Left Leg", 6},
}};

// Weapons and Ammo: caption and value in rows, then the two lists side by side, each under
// its count.
constexpr double kCaptionLeft = 120;
constexpr double kCaptionWidth = 1950;
constexpr double kValueLeft = 2130;
// Captions end at 120 + 1950 = 2070, so 60 stay free before the values, which end at 3180.
constexpr double kValueWidth = 1050;
constexpr double kValueHeight = 225;
constexpr double kValueTop = 300;
// The eighth row starts at 300 + 7 * 270 = 2190 and ends at 2415, above the counts at 2580. A
// ninth would end at 2685 and run into them.
constexpr double kValueStep = 270;
constexpr double kListLeft[2] = {120, 2400};
// The first list ends at 2295, before the second starts at 2400; the second ends at 4575, inside
// the panel.
constexpr double kListWidth = 2175;
constexpr double kCountTop = 2580;
constexpr double kCountCaptionWidth = 1275;
// Caption and count share the width of the list: 1275 + 855 = 2130 of 2175, which leaves 45
// between them.
constexpr double kCountWidth = 855;
constexpr double kWeaponListTop = 2880;
// The lists end at 2880 + 3120 = 6000, within the panel's 6135.
constexpr double kWeaponListHeight = 3120;

// A label whose text stays as given here; it gets no colour, border or alignment, so those remain
// the toolkit's own.
Label& fixed_label(toolkit::Form& form, Frame& panel, const char* name, const char* caption,
                   Rect place) {
    Label& label = form.add<Label>(&panel, name);
    label.set_caption(caption);
    label.set_place(place);
    return label;
}

// A bordered, centred box for a value. It gets no caption here, so the text has to be set later
// through the returned control.
Label& value_label(toolkit::Form& form, Frame& panel, const char* name, Rect place) {
    Label& label = form.add<Label>(&panel, name);
    label.set_place(place);
    label.set_backcolor(kNormalColor);
    label.set_border(toolkit::Border::Single);
    label.set_alignment(toolkit::Alignment::Center);
    return label;
}

}  // namespace

// Builds both panels and hands back the controls that are written to later. The frames come first
// because each label and list is added with its panel as parent. The fixed captions are not in the
// result; they can be reached only through the form.
SheetControls make_sheet_controls(toolkit::Form& formmain) {
    toolkit::Form& f = formmain;
    Frame& framecritical = f.add<Frame>(nullptr, "framecritical");
    framecritical.set_caption("Critical Placement");
    framecritical.set_place(kPanelPlace);
    // Both panels have the same place, so this one starts hidden and leaves the weapons panel in
    // view.
    framecritical.set_visible(false);
    Frame& frameweapons = f.add<Frame>(nullptr, "frameweapons");
    frameweapons.set_caption("Weapons and Ammo");
    frameweapons.set_place(kPanelPlace);

    // Filled by location, not by the cell's place in the table; the pointers are null until the
    // loop has passed their cell.
    std::array<ListBox*, 8> lists{};
    std::array<Label*, 8> maxima{};
    std::array<Label*, 8> armors{};
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        const Cell& c = kCells[i];
        // An even index goes to the left column, an odd one to the right, and each pair makes a
        // row. For index 3, the left torso, left is 45 + 2325 = 2370 and top is 270 + 1455 = 1725.
        const double left = kCellLeft + static_cast<double>(i % 2) * (kCellWidth + kCellGap);
        const double top = kRowTop + static_cast<double>(i / 2) * kRowStep;
        fixed_label(f, framecritical, c.name_label, c.name, {left, top, kNameWidth, kLineHeight});

        Label& max = f.add<Label>(&framecritical, c.max);
        const double max_left = left + kNameWidth;
        max.set_place({max_left, top, kMaxWidth, kLineHeight});
        max.set_forecolor(toolkit::kBlack);
        max.set_alignment(toolkit::Alignment::Center);
        Label& armor = f.add<Label>(&framecritical, c.armor);
        // In the left column this starts at 45 + 1065 + 525 + 30 = 1665 and is 675 wide, so it
        // ends at 2340, in line with the right edge of the list below.
        armor.set_place({max_left + kMaxWidth + kArmorGap, top,
                         kCellWidth - kNameWidth - kMaxWidth - kArmorGap, kLineHeight});
        armor.set_forecolor(kArmorTextColor);
        armor.set_backcolor(kNormalColor);
        armor.set_border(toolkit::Border::Single);
        armor.set_alignment(toolkit::Alignment::Center);

        ListBox& list = f.add<ListBox>(&framecritical, c.list);
        // In the first row the list runs from 495 to 1725, which is where the second row's line
        // begins.
        list.set_place({left, top + kLineHeight + 30, kCellWidth, kListHeight});
        list.set_backcolor(kNormalColor);
        for (int n = 1; n <= c.entries; ++n)
            list.add_item(std::to_string(n));

        // From here on the location is the index, so its value has to be below 8, the size of the
        // three arrays.
        const auto k = static_cast<std::size_t>(c.location);
        lists[k] = &list;
        maxima[k] = &max;
        armors[k] = &armor;
    }

    // One line of the weapons panel; caption_name and value are control names, caption is the
    // text. The result below picks the values by their row number, 5 being the racks, so a row put
    // in or moved here needs those numbers changed as well.
    struct Row {
        const char* caption_name;
        const char* caption;
        const char* value;
    };
    constexpr std::array<Row, 8> kRows = {{
        {"maxtoncaption", "Max Tons", "maxtonlabel"},
        {"toncaption", "Tons", "tonlabel"},
        {"engcaption", "Engine", "englabel"},
        {"jjcaption", "Jump Jets", "jjlabel"},
        {"hscaption", "Heat Sinks", "hslabel"},
        {"rackcaption", "Locking  Misile Racks", "racklabel"},
        {"lrmcaption", "LRM Points", "lrmlabel"},
        {"ssrmcaption", "SSRM Points", "ssrmlabel"},
    }};
    std::array<Label*, 8> values{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const double top = kValueTop + kValueStep * static_cast<double>(i);
        fixed_label(f, frameweapons, kRows[i].caption_name, kRows[i].caption,
                    {kCaptionLeft, top, kCaptionWidth, kValueHeight});
        values[i] = &value_label(f, frameweapons, kRows[i].value,
                                 {kValueLeft, top, kValueWidth, kValueHeight});
    }

    fixed_label(f, frameweapons, "wepcaption", "Weapons",
                {kListLeft[0], kCountTop, kCountCaptionWidth, kValueHeight});
    // Set against the right edge of its list: 120 + 2175 - 855 = 1440, ending at 2295. The
    // ammunition count goes from 3720 to 4575 in the same way.
    Label& weplabel = value_label(
        f, frameweapons, "weplabel",
        {kListLeft[0] + kListWidth - kCountWidth, kCountTop, kCountWidth, kValueHeight});
    fixed_label(f, frameweapons, "ammocaption", "Ammo",
                {kListLeft[1], kCountTop, kCountCaptionWidth, kValueHeight});
    Label& ammolabel = value_label(
        f, frameweapons, "ammolabel",
        {kListLeft[1] + kListWidth - kCountWidth, kCountTop, kCountWidth, kValueHeight});
    ListBox& list2 = f.add<ListBox>(&frameweapons, "List2");
    list2.set_place({kListLeft[0], kWeaponListTop, kListWidth, kWeaponListHeight});
    ListBox& list3 = f.add<ListBox>(&frameweapons, "List3");
    list3.set_place({kListLeft[1], kWeaponListTop, kListWidth, kWeaponListHeight});

    // Turns a location into the control behind its pointer. The return type auto& matters: with
    // plain auto the lambda would return the control by value and not the one in the form.
    auto at = [](const auto& array, Location l) -> auto& {
        return *array[static_cast<std::size_t>(l)];
    };
    using L = Location;
    // Named initialisers must follow the order in which the struct declares its members, so the
    // rows 5 to 7 come after weplabel and ammolabel here although they were made before them.
    return SheetControls{
        .framecritical = framecritical,
        .frameweapons = frameweapons,
        .Headlist = at(lists, L::head),
        .Rtorsolist = at(lists, L::rtorso),
        .Ctorsolist = at(lists, L::ctorso),
        .Ltorsolist = at(lists, L::ltorso),
        .Rarmlist = at(lists, L::rarm),
        .Larmlist = at(lists, L::larm),
        .Rleglist = at(lists, L::rleg),
        .Lleglist = at(lists, L::lleg),
        .lha = at(maxima, L::head),
        .lrta = at(maxima, L::rtorso),
        .lcta = at(maxima, L::ctorso),
        .llta = at(maxima, L::ltorso),
        .lraa = at(maxima, L::rarm),
        .llaa = at(maxima, L::larm),
        .lrla = at(maxima, L::rleg),
        .llla = at(maxima, L::lleg),
        .lhb = at(armors, L::head),
        .lrtb = at(armors, L::rtorso),
        .lctb = at(armors, L::ctorso),
        .lltb = at(armors, L::ltorso),
        .lrab = at(armors, L::rarm),
        .llab = at(armors, L::larm),
        .lrlb = at(armors, L::rleg),
        .lllb = at(armors, L::lleg),
        .List2 = list2,
        .List3 = list3,
        .maxtonlabel = *values[0],
        .tonlabel = *values[1],
        .englabel = *values[2],
        .jjlabel = *values[3],
        .hslabel = *values[4],
        .weplabel = weplabel,
        .ammolabel = ammolabel,
        .racklabel = *values[5],
        .lrmlabel = *values[6],
        .ssrmlabel = *values[7],
    };
}

// The switch names each location and has no default, so a compiler can warn when a new one is
// added to the enum and forgotten here.
toolkit::ListBox& critical_list(SheetControls& s, Location location) {
    switch (location) {
        case Location::head:
            return s.Headlist;
        case Location::rtorso:
            return s.Rtorsolist;
        case Location::ctorso:
            return s.Ctorsolist;
        case Location::ltorso:
            return s.Ltorsolist;
        case Location::rarm:
            return s.Rarmlist;
        case Location::larm:
            return s.Larmlist;
        case Location::rleg:
            return s.Rleglist;
        case Location::lleg:
            return s.Lleglist;
    }
    // Reached only by a value outside the eight cases, such as a number cast to Location; it gets
    // the head's list, so that there is always a control to return.
    return s.Headlist;
}

// Gives the label for the maximum, which stands between the name and the armour in the cell. A
// value outside the eight cases gets the head's.
toolkit::Label& armor_max_label(SheetControls& s, Location location) {
    switch (location) {
        case Location::head:
            return s.lha;
        case Location::rtorso:
            return s.lrta;
        case Location::ctorso:
            return s.lcta;
        case Location::ltorso:
            return s.llta;
        case Location::rarm:
            return s.lraa;
        case Location::larm:
            return s.llaa;
        case Location::rleg:
            return s.lrla;
        case Location::lleg:
            return s.llla;
    }
    return s.lha;
}

// Gives the bordered armour label at the right of the cell's line, with the same fallback to the
// head as the two functions above.
toolkit::Label& armor_label(SheetControls& s, Location location) {
    switch (location) {
        case Location::head:
            return s.lhb;
        case Location::rtorso:
            return s.lrtb;
        case Location::ctorso:
            return s.lctb;
        case Location::ltorso:
            return s.lltb;
        case Location::rarm:
            return s.lrab;
        case Location::larm:
            return s.llab;
        case Location::rleg:
            return s.lrlb;
        case Location::lleg:
            return s.lllb;
    }
    return s.lhb;
}

// Reads the number at the start of a caption and ignores what follows it, so "75 tons" gives 75.
// An empty or blank caption, or one that doesn't start with a number, gives 0, which a caller
// can't tell from a caption of "0".
double caption_number(const toolkit::Control& label) {
    const std::string& text = label.caption();
    // Leading blanks are skipped here because from_chars doesn't skip them and would fail on "
    // 50".
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    // Most captions are whole numbers of a few digits: read those without the locale-bound
    // double parser, which answers the same for them.
    int whole = 0;
    std::size_t i = start;
    // Nine digits give at most 999,999,999, which fits a 32-bit int; a tenth could overflow it.
    constexpr std::size_t kExactDigits = 9;
    while (i < text.size() && i - start < kExactDigits && text[i] >= '0' && text[i] <= '9')
        whole = whole * 10 + (text[i++] - '0');
    // The whole number stands only if at least one digit was read and the number really ends
    // there. "12.5" stops at the point and "1234567890" at its tenth digit, so both go on to the
    // parser, as do "-5" and ".5", where no digit was read at all.
    if (i > start && (i == text.size() || (text[i] != '.' && (text[i] < '0' || text[i] > '9'))))
        return whole;
    double value = 0;
    // The fixed format takes no exponent, so "1e5" is read as 1 here just as it is by the digit
    // loop.
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value,
                                           std::chars_format::fixed);
    (void)end;
    // On failure, as with "abc" or "+5", the result is 0. Text left over after the number is no
    // failure, so end isn't looked at.
    return ec == std::errc() ? value : 0;
}

}  // namespace qvn::record
