// The nine list procedures of the mech sheet.
#include "record/location_lists.h"

#include <string_view>
#include <utility>

#include "record/catalogue.h"

namespace qvn::record {
namespace {

// getitem leaves the bare item text; the entry puts its number in front and hands the
// text back to be cleared before the next call.
std::string take_entry(RecordState& state, int k) {
    // k counts from 0 and the shown number from 1, so k 0 with "Lrm-20 #3" gives "1 - Lrm-20 #3".
    // An empty itemtext still gives "1 - ", which keeps a blank slot's place in the list.
    std::string entry = std::to_string(k + 1);
    entry.reserve(entry.size() + 3 + state.itemtext.size());
    entry += " - ";
    entry += state.itemtext;
    state.itemtext.clear();
    return entry;
}

void fill(toolkit::ListBox& list, std::vector<std::string> entries) {
    list.set_entries(std::move(entries));
}

void fill_location(RecordState& state, SheetControls& sheet, Location location) {
    fill(critical_list(sheet, location), location_entries(state, location));
}

}  // namespace

std::vector<std::string> location_entries(RecordState& state, Location location) {
    const int block = block_start(location);
    const bool engine_test = location == Location::rtorso || location == Location::ltorso;
    // itempos stands one above the image index of a code's low byte. The right arm's block starts
    // at 184, so its first code, at index 196, is read with itempos 197.
    state.itempos = block + mekfile::crits + 1;
    const int count = image_byte(state.mekimage, block + mekfile::critcount);
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        state.loopcounter = k;
        getitem(state);
        state.itempos += 2;
        // This test has to come before take_entry, which clears itemtext. The flag is only raised
        // here, never lowered, so an engine found in one side torso survives the reading of the
        // other.
        if (engine_test && std::string_view(state.itemtext).starts_with("Engine")) {
            state.xlengine = 1;
        }
        entries.push_back(take_entry(state, k));
    }
    // The loop leaves loopcounter at count - 1, and a count of 0 would not touch it at all, so the
    // final value is set by hand.
    state.loopcounter = count;
    return entries;
}

WeaponEntries weapon_entries(RecordState& state) {
    const int wepcount = image_byte(state.mekimage, mekfile::wepcount);
    const int ammocount = image_byte(state.mekimage, mekfile::ammocount);
    WeaponEntries out;
    const auto read = [&state](int first, int count, std::vector<std::string>& entries) {
        state.itempos = first;
        for (int k = 0; k < count; ++k) {
            state.loopcounter = k;
            getitem(state);
            state.itempos += mekfile::entry_size;
            entries.push_back(take_entry(state, k));
        }
        state.loopcounter = count;
    };
    read(mekfile::entries + 1, wepcount, out.weapons);
    // The ammunition follows the last weapon entry directly: two weapons put its first code at
    // index 344 + 16 = 360, itempos 361. A wrong weapon count therefore shifts the ammunition as
    // well. This read comes second so that loopcounter ends at the ammunition count.
    read(mekfile::entries + 1 + mekfile::entry_size * wepcount, ammocount, out.ammo);
    return out;
}

void gethead(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::head);
}
void getrtorso(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::rtorso);
}
void getctorso(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::ctorso);
}
void getltorso(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::ltorso);
}
void getrarm(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::rarm);
}
void getlarm(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::larm);
}
void getrleg(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::rleg);
}
void getlleg(RecordState& s, SheetControls& c) {
    fill_location(s, c, Location::lleg);
}

void getweps(RecordState& state, SheetControls& sheet) {
    const WeaponEntries entries = weapon_entries(state);
    fill(sheet.List2, std::move(entries.weapons));
    fill(sheet.List3, std::move(entries.ammo));
}

}  // namespace qvn::record
