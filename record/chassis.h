// The fixed table of the fifteen chassis and the three lookups of the mech sheet:
// getengine and getarmor by the loaded file's code (letter case ignored, as the listings
// match it), checkton by the chassis button pressed.
#pragma once

#include <array>
#include <string_view>

#include "record/record_state.h"
#include "record/sheet_controls.h"

namespace qvn::record {

struct ChassisRow {
    int chassisnum;
    std::string_view chassiscode;
    std::string_view button;
    std::string_view chassisname;
    int maxtons;
    int maxfactor;
    int maxhead;
    int maxtorso;   // each side torso, front and rear together
    int maxctorso;  // front and rear together
    int maxarm;
    int maxleg;
    std::string_view titlesuffix;
};

inline constexpr int kChassisCount = 15;
// The value of curchassis while no chassis is chosen; it has no row.
inline constexpr int kNoChassis = 15;

// In the alphabetical order of the codes, which is also the order of a folder listing.
inline constexpr std::array<ChassisRow, kChassisCount> chassistable = {{
    {0, "drw", "commdw", "Dire Wolf", 100, 4, 9, 42, 62, 34, 42, " Dire Wolf's"},
    {1, "frm", "commfm", "Firemoth", 20, 20, 9, 10, 12, 6, 8, " Firemoth's"},
    {2, "grg", "commgg", "Gargoyle", 80, 5, 9, 34, 50, 26, 34, " Gargoyle's"},
    {3, "hlb", "commhb", "Hellbringer", 65, 6, 9, 30, 42, 20, 30, " Hellbringer's"},
    {4, "jnr", "commjen", "Jenner", 35, 11, 9, 16, 22, 12, 16, " Jenner's"},
    {5, "ktf", "commkf", "Kit Fox", 30, 13, 9, 14, 20, 10, 14, " Kit Fox's"},
    {6, "mdg", "commmd", "Mad Dog", 60, 6, 9, 28, 40, 20, 28, " Mad Dog's"},
    {7, "mrd", "commmrd", "Marauder", 85, 4, 9, 36, 54, 28, 36, " Marauder's"},
    {8, "nva", "commnov", "Nova", 50, 8, 9, 24, 32, 16, 24, " Nova's"},
    {9, "rfl", "commrif", "Rifleman", 65, 6, 9, 30, 42, 20, 30, " Rifleman's"},
    {10, "smn", "commsum", "Summoner", 70, 5, 9, 30, 44, 22, 30, " Summoner's"},
    {11, "stm", "commsc", "Storm Crow", 55, 7, 9, 26, 36, 18, 26, " Storm Crow's"},
    {12, "tbr", "commtw", "Timber Wolf", 75, 5, 9, 32, 46, 24, 32, " Timber Wolf's"},
    {13, "whk", "commwhk", "Warhawk", 85, 4, 9, 36, 54, 28, 36, " Warhawk's"},
    {14, "whm", "commwhm", "Warhammer", 80, 5, 9, 34, 50, 26, 34, " Warhammer's"},
}};

// The row whose code is exactly code, letter case included; null for none. The chassis
// buttons go by it.
const ChassisRow* find_chassis(std::string_view code);
// The row whose code is code with letter case ignored: the chassis of a listed file, since
// a listing takes "JNR00PLR.MEK" for a Jenner. Null for none.
const ChassisRow* file_chassis(std::string_view code);

// factorlimit = maxfactor of the file chassis of filecode; unchanged when it has none.
void getengine(RecordState& state);
// The eight armour-maximum captions of the file chassis of filecode; unchanged for none.
void getarmor(const RecordState& state, SheetControls& sheet);
// Writes maxtonlabel for the chassis pressed and marks tonlabel light red when the tonnage
// in it is above the chassis tonnage. Never clears a mark; does nothing without a chassis.
Verdict checkton(SheetControls& sheet, int curchassis);

}  // namespace qvn::record
