// The controls of the mech sheet's two panels on the main window, "Critical Placement"
// and "Weapons and Ammo": made once on the form, handed to the procedures that fill them.
#pragma once

#include <string>

#include "record/mekfile.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::record {

// The two flag colours of every marked control.
inline constexpr toolkit::Color kNormalColor = 0xC0C0C0;
inline constexpr toolkit::Color kBrokenRuleColor = 0x8080FF;
inline constexpr toolkit::Color kArmorTextColor = 0xFF0000;  // blue, as &HBBGGRR

// What the checks of one load found: the caller decides what to remember of it.
enum class Verdict { Clean, BrokeRule };

inline Verdict worse(Verdict a, Verdict b) {
    return a == Verdict::BrokeRule ? a : b;
}

// Typed references to the sheet's controls, which the form owns. Only the controls the
// program reads or writes are here; the fixed caption labels stay on the form.
struct SheetControls {
    toolkit::Frame& framecritical;
    toolkit::Frame& frameweapons;

    toolkit::ListBox& Headlist;
    toolkit::ListBox& Rtorsolist;
    toolkit::ListBox& Ctorsolist;
    toolkit::ListBox& Ltorsolist;
    toolkit::ListBox& Rarmlist;
    toolkit::ListBox& Larmlist;
    toolkit::ListBox& Rleglist;
    toolkit::ListBox& Lleglist;

    // Armour maxima of the chassis (black text).
    toolkit::Label& lha;
    toolkit::Label& lrta;
    toolkit::Label& lcta;
    toolkit::Label& llta;
    toolkit::Label& lraa;
    toolkit::Label& llaa;
    toolkit::Label& lrla;
    toolkit::Label& llla;
    // Armour of the mech (blue on grey).
    toolkit::Label& lhb;
    toolkit::Label& lrtb;
    toolkit::Label& lctb;
    toolkit::Label& lltb;
    toolkit::Label& lrab;
    toolkit::Label& llab;
    toolkit::Label& lrlb;
    toolkit::Label& lllb;

    toolkit::ListBox& List2;
    toolkit::ListBox& List3;
    toolkit::Label& maxtonlabel;
    toolkit::Label& tonlabel;
    toolkit::Label& englabel;
    toolkit::Label& jjlabel;
    toolkit::Label& hslabel;
    toolkit::Label& weplabel;
    toolkit::Label& ammolabel;
    toolkit::Label& racklabel;
    toolkit::Label& lrmlabel;
    toolkit::Label& ssrmlabel;
};

// Makes both panels on formmain at the sheet's place, the weapons panel visible and the
// critical panel hidden, with the location lists holding their numbered design entries.
SheetControls make_sheet_controls(toolkit::Form& formmain);

toolkit::ListBox& critical_list(SheetControls& sheet, Location location);
toolkit::Label& armor_max_label(SheetControls& sheet, Location location);
toolkit::Label& armor_label(SheetControls& sheet, Location location);

// A caption read as a number, as the checks read the labels back: its leading decimal
// number, 0 when it starts with none.
double caption_number(const toolkit::Control& label);

}  // namespace qvn::record
