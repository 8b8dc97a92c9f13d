// The item catalogue: the fixed rows that turn an item code into its item text, and
// getitem, which decodes the code at itempos and keeps the mech's missile totals and
// double-heat-sink mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/record_state.h"

namespace qvn::record {

// What one decoded entry of a row adds to the three missile totals.
struct Tally {
    double racks = 0;
    double lrm = 0;
    double ssrm = 0;
};

// One row covers the codes first..last. A numbered row's text is its name followed by the
// serial (code - first + 1); a plain row's text is its name alone.
struct ItemRow {
    int first = 0;
    int last = 0;
    std::string name;
    bool numbered = true;
    Tally tally;
    bool heat_sink = false;
    // The text of each code first..last, made with the row, so a decode builds no text.
    std::vector<std::string> texts;

    const std::string& text(int code) const {
        return texts[static_cast<std::size_t>(code - first)];
    }
};

// Every row, in ascending order of codes. Built once from the catalogue's rule.
const std::vector<ItemRow>& itemcatalog();
// The row that holds code, or null for a code in no row.
const ItemRow* find_item(int code);
// The item text of code; empty for a code in no row.
std::string item_text(int code);
// The code whose item text is exactly text; for writing mech files from descriptions.
std::optional<int> item_code(std::string_view text);

// The item code at itempos: its high byte there, its low byte just before it.
int item_code(const RecordState& state);
// Decodes the code at itempos (item_code): sets
// itemtext for a code in the catalogue, adds to the totals, runs the double-heat-sink
// test, and copies the totals into the shown values whether or not the code was found.
void getitem(RecordState& state);
// getitem but for the text: the item text of the code (null for a code in no row) handed
// back for the caller to use, and itemtext left as it is.
const std::string* decode_item(RecordState& state);

// Starts the tallies of a new mech: the totals and their copies at 0 and no heat sink seen,
// so one mech's heat sinks never mark the next as having double heat sinks.
void reset_tallies(RecordState& state);

}  // namespace qvn::record
