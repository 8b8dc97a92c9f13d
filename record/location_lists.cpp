// The nine list procedures of the mech sheet.
#include "record/location_lists.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "record/catalogue.h"

namespace qvn::record {
namespace {

// An entry count is one byte of the file, so an entry's number is at most 255.
constexpr int kMostEntries = 255;

// The front of entry n, "n - ", made once for every n.
std::string_view entry_number(int n) {
    static const auto fronts = [] {
        std::array<std::string, kMostEntries + 1> made;
        for (int i = 1; i <= kMostEntries; ++i)
            made[static_cast<std::size_t>(i)] = std::to_string(i) + " - ";
        return made;
    }();
    return fronts[static_cast<std::size_t>(n)];
}

// Each entry is getitem's text with its number in front, written over the entry's old
// text so that its storage serves again. The text goes straight from the catalogue into the
// entry; a code in no row shows itemtext as it stands, which the entry then clears. With
// codes, the codes behind the entries as they stand (or null when unknown): an entry of the
// same code is already what it would be written as, and is left; codes ends as the codes
// behind the new entries.
void read_entries(RecordState& state, int first, int step, int count,
                  std::vector<std::string>& entries, bool engine_test,
                  std::vector<int>* codes = nullptr) {
    state.itempos = first;
    entries.resize(static_cast<std::size_t>(count));
    if (codes != nullptr) codes->resize(static_cast<std::size_t>(count), -1);
    for (int k = 0; k < count; ++k) {
        state.loopcounter = k;
        const int code = item_code(state);
        const std::string* found = decode_item(state);
        const std::string& text = found != nullptr ? *found : state.itemtext;
        state.itempos += step;
        if (engine_test && std::string_view(text).starts_with("Engine")) state.xlengine = 1;
        const bool same =
            codes != nullptr && found != nullptr && (*codes)[static_cast<std::size_t>(k)] == code;
        if (!same) {
            if (codes != nullptr) (*codes)[static_cast<std::size_t>(k)] = found ? code : -1;
            const std::string_view number = entry_number(k + 1);
            // Sized once and copied into, which skips the general assign's overlap handling.
            std::string& entry = entries[static_cast<std::size_t>(k)];
            entry.resize(number.size() + text.size());
            std::memcpy(entry.data(), number.data(), number.size());
            std::memcpy(entry.data() + number.size(), text.data(), text.size());
        }
        state.itemtext.clear();
    }
    state.loopcounter = count;
}

// The codes behind list as the list procedures last wrote it, or null when it has been
// changed since; read_entries then writes them afresh.
std::vector<int>* listed_codes(RecordState::ListedCodes& listed, const toolkit::ListBox& list) {
    if (listed.mark != list.entries_mark()) listed.codes.clear();
    return &listed.codes;
}

void read_weapons(RecordState& state, std::vector<std::string>& weapons,
                  std::vector<int>* codes = nullptr) {
    const int wepcount = image_byte(state.mekimage, mekfile::wepcount);
    read_entries(state, mekfile::entries + 1, mekfile::entry_size, wepcount, weapons, false, codes);
}

// The ammunition entries follow the weapon entries.
void read_ammo(RecordState& state, std::vector<std::string>& ammo,
               std::vector<int>* codes = nullptr) {
    const int wepcount = image_byte(state.mekimage, mekfile::wepcount);
    const int ammocount = image_byte(state.mekimage, mekfile::ammocount);
    read_entries(state, mekfile::entries + 1 + mekfile::entry_size * wepcount, mekfile::entry_size,
                 ammocount, ammo, false, codes);
}

void location_entries(RecordState& state, Location location, std::vector<std::string>& entries,
                      std::vector<int>* codes) {
    const int block = block_start(location);
    const bool engine_test = location == Location::rtorso || location == Location::ltorso;
    const int count = image_byte(state.mekimage, block + mekfile::critcount);
    read_entries(state, block + mekfile::crits + 1, 2, count, entries, engine_test, codes);
}

// Rewrites list by fill, given the codes behind its entries, and keeps the mark it then has.
template <class Fill>
void rewrite_listed(RecordState::ListedCodes& listed, toolkit::ListBox& list, Fill&& fill) {
    std::vector<int>* codes = listed_codes(listed, list);
    list.rewrite_entries([&](std::vector<std::string>& entries) { fill(entries, codes); });
    listed.mark = list.entries_mark();
}

void fill_location(RecordState& state, SheetControls& sheet, Location location) {
    rewrite_listed(state.listedcodes[static_cast<std::size_t>(location)],
                   critical_list(sheet, location),
                   [&](std::vector<std::string>& entries, std::vector<int>* codes) {
                       location_entries(state, location, entries, codes);
                   });
}

}  // namespace

std::vector<std::string> location_entries(RecordState& state, Location location) {
    std::vector<std::string> entries;
    location_entries(state, location, entries);
    return entries;
}

void location_entries(RecordState& state, Location location, std::vector<std::string>& entries) {
    location_entries(state, location, entries, nullptr);
}

WeaponEntries weapon_entries(RecordState& state) {
    WeaponEntries out;
    weapon_entries(state, out.weapons, out.ammo);
    return out;
}

void weapon_entries(RecordState& state, std::vector<std::string>& weapons,
                    std::vector<std::string>& ammo) {
    read_weapons(state, weapons);
    read_ammo(state, ammo);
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
    rewrite_listed(state.listedcodes[kLocations.size()], sheet.List2,
                   [&](std::vector<std::string>& w, std::vector<int>* codes) {
                       read_weapons(state, w, codes);
                   });
    rewrite_listed(
        state.listedcodes[kLocations.size() + 1], sheet.List3,
        [&](std::vector<std::string>& a, std::vector<int>* codes) { read_ammo(state, a, codes); });
}

}  // namespace qvn::record
