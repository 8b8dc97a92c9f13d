// Letter case and blanks of ASCII text, as the file names, the patterns and the help file
// compare them: only A to Z fold, only the blank trims; every other byte stands as it is.
#pragma once

#include <string>
#include <string_view>

namespace qvn::toolkit {

constexpr char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// s with A to Z folded, written over out (whose storage a caller asking often reuses).
inline void fold_into(std::string& out, std::string_view s) {
    out.assign(s);
    for (char& c : out)
        c = ascii_lower(c);
}

inline std::string folded(std::string_view s) {
    std::string out;
    fold_into(out, s);
    return out;
}

// Whether a and b are the same text with A to Z folded.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

constexpr bool starts_with_ignoring_case(std::string_view s, std::string_view start) {
    return s.size() >= start.size() && equal_ignoring_case(s.substr(0, start.size()), start);
}

constexpr bool ends_with_ignoring_case(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && equal_ignoring_case(s.substr(s.size() - end.size()), end);
}

// The text without the blanks at either end.
constexpr std::string_view trim_blanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

}  // namespace qvn::toolkit
