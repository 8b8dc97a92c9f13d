// The critical-slot lists of the eight locations and the weapon and ammunition lists,
// decoded from mekimage entry by entry through getitem.
#pragma once

#include <string>
#include <vector>

#include "record/mekfile.h"
#include "record/record_state.h"
#include "record/sheet_controls.h"

namespace qvn::record {

// The entries of one location, "1 - Lrm-20 #3" and so on. The count byte is taken as it
// stands, 0 to 255: entries past the twelfth read on into the bytes that follow the slots.
// Leaves loopcounter at the count and sets xlengine for an "Engine" in a side torso.
std::vector<std::string> location_entries(RecordState& state, Location location);
// The same, written over entries in place (their storage reused), for the lists on screen.
void location_entries(RecordState& state, Location location, std::vector<std::string>& entries);

struct WeaponEntries {
    std::vector<std::string> weapons;
    std::vector<std::string> ammo;
};
// The weapon and ammunition entries; codes that lie past the image read as 0. Leaves
// loopcounter at the ammunition count.
WeaponEntries weapon_entries(RecordState& state);
// The same, written over weapons and ammo in place.
void weapon_entries(RecordState& state, std::vector<std::string>& weapons,
                    std::vector<std::string>& ammo);

// Each replaces its list with the entries of its location.
void gethead(RecordState& state, SheetControls& sheet);
void getrtorso(RecordState& state, SheetControls& sheet);
void getctorso(RecordState& state, SheetControls& sheet);
void getltorso(RecordState& state, SheetControls& sheet);
void getrarm(RecordState& state, SheetControls& sheet);
void getlarm(RecordState& state, SheetControls& sheet);
void getrleg(RecordState& state, SheetControls& sheet);
void getlleg(RecordState& state, SheetControls& sheet);
// Replaces List2 with the weapon entries and List3 with the ammunition entries.
void getweps(RecordState& state, SheetControls& sheet);

}  // namespace qvn::record
