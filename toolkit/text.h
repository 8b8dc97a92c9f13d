// Numbers and colours as the program writes them into labels and the scenario runner
// prints them: decimal without leading zeros or blanks, a fraction with a point and no
// trailing zeros; colours as &HBBGGRR.
#pragma once

#include <string>

#include "toolkit/control.h"

namespace qvn::toolkit {

std::string format_number(double value);
// A whole number as std::to_string writes it; those below 1000 (every byte of a mech file,
// every limit of a chassis) are copied from texts made once, as the sheet writes a dozen of
// them for each mech.
std::string whole_number(int value);
// "&H" and six upper-case hexadecimal digits.
std::string format_color(Color color);

}  // namespace qvn::toolkit
