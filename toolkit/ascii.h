// Letter case and blanks of ASCII text, as the file names, the patterns and the help file
// compare them: only A to Z fold, only the blank trims; every other byte stands as it is.
#pragma once

#include <string_view>

namespace qvn::toolkit {

constexpr char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text without the blanks at either end.
constexpr std::string_view trim_blanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

}  // namespace qvn::toolkit
