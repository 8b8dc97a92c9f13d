// Loading and checking one mech on the sheet.
#include "record/mech_sheet.h"

#include <array>
#include <charconv>

#include "record/catalogue.h"
#include "record/chassis.h"
#include "record/location_lists.h"
#include "record/mekimage.h"
#include "toolkit/text.h"

namespace qvn::record {

namespace {

using toolkit::format_number;
using toolkit::Label;
using toolkit::ListBox;

// An offset outside the image gives 0, as do the bytes a short file did not fill.
int byte_at(const RecordState& state, int offset) {
    return image_byte(state.mekimage, offset);
}

int armor_of(const RecordState& state, Location location) {
    return byte_at(state, block_start(location) + mekfile::armor);
}

// Ask only where has_reararmor holds, as both callers do; the other locations have no rear value
// to add or show.
int reararmor_of(const RecordState& state, Location location) {
    return byte_at(state, block_start(location) + mekfile::reararmor);
}

// The verdict only ever goes to BrokeRule and never back, so one variable can be passed through
// all the checks of a load. The colour stays until colorset.
void mark(toolkit::Control& control, Verdict& verdict) {
    control.set_backcolor(kBrokenRuleColor);
    verdict = Verdict::BrokeRule;
}

// A head or leg holds at most six critical entries.
void check_count(ListBox& list, Verdict& verdict) {
    // Counts what the list holds now, so it must run after the list is filled. Six entries pass,
    // seven are marked.
    if (list.list_count() > 6) mark(list, verdict);
}

// Armour above the maximum in its label marks the armour label.
void check_armor(SheetControls& sheet, const RecordState& state, Location location,
                 Verdict& verdict) {
    // The maximum is read back from its label's caption, so that caption must already be the one
    // for this mech's chassis. In a torso front and rear share one maximum: 20 and 8 make 28,
    // which passes at 28 and is marked at 27.
    Label& maximum = armor_max_label(sheet, location);
    int armor = armor_of(state, location);
    if (has_reararmor(location)) armor += reararmor_of(state, location);
    if (armor > caption_number(maximum)) mark(armor_label(sheet, location), verdict);
}

}  // namespace

// A control that is newly handed to mark has to be added to this table as well, or its colour
// would carry over to the next mech.
void colorset(SheetControls& sheet) {
    toolkit::Control* const marked[] = {
        &sheet.Headlist, &sheet.Ltorsolist, &sheet.Rtorsolist, &sheet.Lleglist, &sheet.Rleglist,
        &sheet.Rarmlist, &sheet.Larmlist,   &sheet.Ctorsolist, &sheet.lrtb,     &sheet.lltb,
        &sheet.llab,     &sheet.lrab,       &sheet.lllb,       &sheet.lrlb,     &sheet.lhb,
        &sheet.lctb,     &sheet.tonlabel,   &sheet.englabel,   &sheet.jjlabel,  &sheet.hslabel,
        &sheet.weplabel, &sheet.ammolabel,  &sheet.racklabel,  &sheet.lrmlabel, &sheet.ssrmlabel,
    };
    for (toolkit::Control* c : marked)
        c->set_backcolor(kNormalColor);
}

// Touches captions and entries only; background colours are left to colorset. Emptying a list also
// outdates the codes kept for it, so the next fill writes every entry afresh.
void clear_sheet(SheetControls& sheet) {
    Label* const captions[] = {
        &sheet.lha,      &sheet.llta,      &sheet.lrta,      &sheet.lcta,     &sheet.llaa,
        &sheet.lraa,     &sheet.llla,      &sheet.lrla,      &sheet.lhb,      &sheet.lltb,
        &sheet.lrtb,     &sheet.lctb,      &sheet.llab,      &sheet.lrab,     &sheet.lllb,
        &sheet.lrlb,     &sheet.tonlabel,  &sheet.englabel,  &sheet.jjlabel,  &sheet.hslabel,
        &sheet.weplabel, &sheet.ammolabel, &sheet.racklabel, &sheet.lrmlabel, &sheet.ssrmlabel,
    };
    for (Label* label : captions)
        label->set_caption("");
    ListBox* const lists[] = {
        &sheet.Ctorsolist, &sheet.Headlist, &sheet.Rtorsolist, &sheet.Ltorsolist, &sheet.Larmlist,
        &sheet.Rarmlist,   &sheet.Lleglist, &sheet.Rleglist,   &sheet.List2,      &sheet.List3};
    for (ListBox* list : lists)
        list->clear();
}

// The order of the steps matters: the critical lists set xlengine and add to the tallies, which
// the captions after them read, and the limits are checked last.
Verdict load_mech(RecordState& state, SheetControls& sheet, files::FileSystem& fs,
                  const std::string& mechpath, const std::string& filename, int chassistons) {
    Verdict verdict = Verdict::Clean;
    // file_chassis looks this code up below. A name shorter than three characters is taken whole.
    state.filecode = filename.substr(0, 3);
    readmek(state, fs, mechpath);
    // readmek gives -1 when the file can't be opened and 0 when it is empty. Going on would show a
    // mech made of zeros.
    if (state.filesize <= 0) {
        clear_sheet(sheet);
        return verdict;
    }

    sheet.jjlabel.set_caption(toolkit::whole_number(byte_at(state, mekfile::jumpjets)));
    sheet.weplabel.set_caption(toolkit::whole_number(byte_at(state, mekfile::wepcount)));
    sheet.ammolabel.set_caption(toolkit::whole_number(byte_at(state, mekfile::ammocount)));
    for (Location location : kLocations) {
        // "front" or "front/rear", each at most three digits.
        char text[8];
        // to_chars writes no terminating zero, so the caption is built from the two pointers. The
        // longest text, "255/255", is seven characters and fits.
        char* end = std::to_chars(text, text + sizeof text, armor_of(state, location)).ptr;
        if (has_reararmor(location)) {
            *end++ = '/';
            end = std::to_chars(end, text + sizeof text, reararmor_of(state, location)).ptr;
        }
        armor_label(sheet, location).set_caption(std::string(text, end));
    }

    // Both come before the lists, whose decoding adds to the tallies; a reset after them would
    // lose this mech's totals.
    getengine(state);
    reset_tallies(state);

    gethead(state, sheet);
    check_count(sheet.Headlist, verdict);
    getrtorso(state, sheet);
    getltorso(state, sheet);
    getctorso(state, sheet);
    getlarm(state, sheet);
    getrarm(state, sheet);
    getlleg(state, sheet);
    check_count(sheet.Lleglist, verdict);
    getrleg(state, sheet);
    check_count(sheet.Rleglist, verdict);

    // The byte is halved as a floating-point number to keep an odd half: with double sinks, 15 is
    // shown as 7.5 with 15 in brackets.
    const int heatsinks = byte_at(state, mekfile::heatsinks);
    sheet.hslabel.set_caption(state.doublesinks == 1 ? format_number(heatsinks / 2.0) + " (" +
                                                           std::to_string(heatsinks) + ")"
                                                     : toolkit::whole_number(heatsinks));
    const int engfactor = byte_at(state, mekfile::engfactor);
    // The rating is tonnage times factor, so 50 tons at factor 4 shows 200. The suffix depends on
    // xlengine, which the side torso lists set, so this must follow them.
    sheet.englabel.set_caption(toolkit::whole_number(chassistons * engfactor) +
                               (state.xlengine == 1 ? "XL" : ""));
    sheet.tonlabel.set_caption(toolkit::whole_number(byte_at(state, mekfile::tons)));
    // The totals of the critical slots alone: the weapon lists come after.
    sheet.racklabel.set_caption(format_number(state.rackshown));
    sheet.lrmlabel.set_caption(format_number(state.lrmshown));
    sheet.ssrmlabel.set_caption(format_number(state.ssrmshown));

    getarmor(state, sheet);
    getweps(state, sheet);

    // The armour and engine limits are those of this file's chassis. A code of no chassis
    // has none: the maxima and factorlimit still shown belong to another file, or are empty.
    if (file_chassis(state.filecode) != nullptr) {
        constexpr std::array kArmorChecks = {Location::head,   Location::ltorso, Location::rtorso,
                                             Location::ctorso, Location::larm,   Location::rarm,
                                             Location::lleg,   Location::rleg};
        for (Location location : kArmorChecks)
            check_armor(sheet, state, location, verdict);
        // An empty factorlimit means no check, and a factor equal to the limit passes.
        if (state.factorlimit && engfactor > *state.factorlimit) mark(sheet.englabel, verdict);
    }
    // This rule compares two bytes of the file itself, so it holds without a known chassis. With
    // factor 5, five jump jets pass and six are marked.
    if (byte_at(state, mekfile::jumpjets) > engfactor) mark(sheet.jjlabel, verdict);
    return verdict;
}

// The verdict covers the tonnage check alone; what load_mech found is in its own return value, and
// the caller has to take both into account.
Verdict finish_sheet(RecordState& state, SheetControls& sheet, int curchassis) {
    const Verdict verdict = checkton(sheet, curchassis);
    // Cleared only now because load_mech reads both flags for its captions. The list procedures
    // set xlengine but never clear it, so a value left at 1 could give the next mech the XL
    // suffix.
    state.doublesinks = 0;
    state.xlengine = 0;
    return verdict;
}

}  // namespace qvn::record
