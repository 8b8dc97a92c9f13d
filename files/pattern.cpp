// Matching names against listing patterns.
#include "files/pattern.h"

#include <algorithm>

#include "toolkit/ascii.h"

namespace qvn::files {

bool matches_pattern(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") pattern = "*";
    // Greedy with one step back: on a mismatch, the last "*" takes one character more.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_n = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || toolkit::ascii_lower(pattern[p]) ==
                                                                   toolkit::ascii_lower(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string_view pattern_prefix(std::string_view pattern) {
    return pattern.substr(0, std::min(pattern.find_first_of("?*"), pattern.size()));
}

}  // namespace qvn::files
