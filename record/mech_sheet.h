// The mech sheet: loading the selected mech onto the two panels, marking every value that
// breaks a rule light red, taking the marks back, and emptying the sheet.
#pragma once

#include <string>

#include "files/file_system.h"
#include "record/record_state.h"
#include "record/sheet_controls.h"

namespace qvn::record {

// Every marked control back to grey.
void colorset(SheetControls& sheet);

// Empties the sheet: the value labels, the armour maxima and the lists. The tonnage maximum
// keeps its caption until the next checkton.
void clear_sheet(SheetControls& sheet);

// Reads the mech file at mechpath (filename is its name in the folder), fills the sheet and
// marks each broken rule; the rules of the chassis tonnage come after, with finish_sheet.
// chassistons is the tonnage of the chassis listed. A file that yields no bytes leaves the
// sheet empty and marks nothing.
Verdict load_mech(RecordState& state, SheetControls& sheet, files::FileSystem& fs,
                  const std::string& mechpath, const std::string& filename, int chassistons);

// The common end of every selection: the tonnage maximum of the chassis listed and its
// check, then the per-mech marks cleared.
Verdict finish_sheet(RecordState& state, SheetControls& sheet, int curchassis);

}  // namespace qvn::record
