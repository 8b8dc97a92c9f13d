// Decimal numbers and colour values as text, with a point in every locale.
#include "toolkit/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace qvn::toolkit {

std::string format_number(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    char buffer[32];
    // A whole number below 15 digits prints as the integer it is, without the slower
    // general form.
    constexpr double kWholeLimit = 1e15;
    if (std::fabs(value) < kWholeLimit && value == std::trunc(value)) {
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        (void)ec;  // below 1e15 always fits
        return std::string(buffer, end);
    }
    // Fifteen significant digits, as the old runtime wrote a double; the general form drops
    // the zeros. to_chars writes as the "C" locale does, whatever locale the desktop set.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    (void)ec;  // 15 digits, a sign, a point and an exponent always fit
    return std::string(buffer, end);
}

std::string whole_number(int value) {
    constexpr int kMade = 1000;
    static const auto texts = [] {
        std::array<std::string, kMade> made;
        for (int i = 0; i < kMade; ++i)
            made[static_cast<std::size_t>(i)] = std::to_string(i);
        return made;
    }();
    if (value < 0 || value >= kMade) return std::to_string(value);
    return texts[static_cast<std::size_t>(value)];
}

std::string format_color(Color color) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&H000000";
    unsigned v = color & 0xFFFFFF;
    for (std::size_t i = text.size(); i-- > 2; v >>= 4)
        text[i] = kDigits[v & 0xF];
    return text;
}

}  // namespace qvn::toolkit
