// The chassis lookups of the mech sheet.
#include "record/chassis.h"

#include <algorithm>
#include <string>

#include "toolkit/ascii.h"
#include "toolkit/text.h"

namespace qvn::record {

// Finds rows of chassistable, by exact code or with letter case ignored, and carries their limits
// to the record state and the sheet. getengine and getarmor go by state.filecode and leave their
// targets alone when no row matches, so earlier limits stay. checkton goes by the button's index
// instead and reads the tonnage back from tonlabel's caption, which must be filled first.
const ChassisRow* find_chassis(std::string_view code) {
    // Codes are a few letters: compared in place, without a call per row.
    for (const ChassisRow& row : chassistable) {
        const std::string_view c = row.chassiscode;
        if (c.size() != code.size()) continue;
        std::size_t i = 0;
        while (i < c.size() && c[i] == code[i])
            ++i;
        if (i == c.size()) return &row;
    }
    return nullptr;
}

const ChassisRow* file_chassis(std::string_view code) {
    for (const ChassisRow& row : chassistable) {
        if (toolkit::equal_ignoring_case(row.chassiscode, code)) return &row;
    }
    return nullptr;
}

void getengine(RecordState& state) {
    if (const ChassisRow* row = file_chassis(state.filecode)) state.factorlimit = row->maxfactor;
}

void getarmor(const RecordState& state, SheetControls& sheet) {
    const ChassisRow* row = file_chassis(state.filecode);
    if (!row) return;
    sheet.lha.set_caption(toolkit::whole_number(row->maxhead));
    sheet.llta.set_caption(toolkit::whole_number(row->maxtorso));
    sheet.lrta.set_caption(toolkit::whole_number(row->maxtorso));
    sheet.lcta.set_caption(toolkit::whole_number(row->maxctorso));
    sheet.llaa.set_caption(toolkit::whole_number(row->maxarm));
    sheet.lraa.set_caption(toolkit::whole_number(row->maxarm));
    sheet.llla.set_caption(toolkit::whole_number(row->maxleg));
    sheet.lrla.set_caption(toolkit::whole_number(row->maxleg));
}

Verdict checkton(SheetControls& sheet, int curchassis) {
    // kNoChassis equals kChassisCount, so this range test also stops the no-chassis value before
    // it can index the table.
    if (curchassis < 0 || curchassis >= kChassisCount) return Verdict::Clean;
    const ChassisRow& row = chassistable[static_cast<std::size_t>(curchassis)];
    sheet.maxtonlabel.set_caption(toolkit::whole_number(row.maxtons));
    // Strictly above: under the Nova's limit of 50, a caption of 50 passes and 51 is marked.
    if (caption_number(sheet.tonlabel) > row.maxtons) {
        sheet.tonlabel.set_backcolor(kBrokenRuleColor);
        return Verdict::BrokeRule;
    }
    return Verdict::Clean;
}

}  // namespace qvn::record
