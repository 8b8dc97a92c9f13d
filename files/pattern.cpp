// Matching names against listing patterns.
#include "files/pattern.h"

#include <algorithm>

#include "toolkit/ascii.h"

namespace qvn::files {

bool matches_pattern(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") pattern = "*";
    // A star before plain characters ("*plr.mek", "*") asks only how the name ends: the
    // listings of every last-game file take this test for each name of the folder.
    if (!pattern.empty() && pattern.front() == '*' &&
        pattern.find_first_of("?*", 1) == std::string_view::npos) {
        return toolkit::ends_with_ignoring_case(name, pattern.substr(1));
    }
    // Without a star, a name matches only at the pattern's length, character for character.
    if (pattern.find('*') == std::string_view::npos) {
        return name.size() == pattern.size() &&
               std::equal(pattern.begin(), pattern.end(), name.begin(), [](char p, char c) {
                   return p == '?' || toolkit::ascii_lower(p) == toolkit::ascii_lower(c);
               });
    }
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
