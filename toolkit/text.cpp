// Decimal numbers and colour values as text.
#include "toolkit/text.h"

#include <cmath>
#include <cstdio>

namespace qvn::toolkit {

std::string format_number(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    // Fifteen significant digits, as the old runtime wrote a double; %g drops the zeros.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string format_color(Color color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&H%06X", static_cast<unsigned>(color & 0xFFFFFF));
    return buffer;
}

}  // namespace qvn::toolkit
