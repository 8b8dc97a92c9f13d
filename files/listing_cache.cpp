// Folder listings answered from the names read once in a stretch.
#include "files/listing_cache.h"

#include <algorithm>
#include <string_view>

#include "files/pattern.h"
#include "toolkit/ascii.h"

namespace qvn::files {

namespace {

// Before prefix in the listing order, which compares folded bytes first, as unsigned.
bool folded_before(std::string_view name, std::string_view prefix) {
    const auto key = [](char c) { return static_cast<unsigned char>(toolkit::ascii_lower(c)); };
    return std::lexicographical_compare(name.begin(), name.end(), prefix.begin(), prefix.end(),
                                        [&](char a, char b) { return key(a) < key(b); });
}

}  // namespace

Result<std::vector<std::string>> ListingCache::list_files(const std::string& folder,
                                                          const std::string& pattern) {
    const std::uint64_t now = desktop_.handler_stretch();
    if (now == 0) return inner_.list_files(folder, pattern);
    if (stretch_ != now || folder_ != folder) {
        auto all = inner_.list_files(folder, "*");
        if (!all) {
            forget();
            return all.error();
        }
        names_ = std::move(*all);
        folder_ = folder;
        stretch_ = now;
    }
    // The names that can match lie together where the listing order puts their common
    // start; a chassis pattern looks at its own chassis' names only.
    const std::string_view prefix = pattern_prefix(pattern);
    auto it = std::lower_bound(
        names_.begin(), names_.end(), prefix,
        [](const std::string& name, std::string_view p) { return folded_before(name, p); });
    std::vector<std::string> matching;
    for (; it != names_.end() && toolkit::starts_with_ignoring_case(*it, prefix); ++it) {
        if (matches_pattern(pattern, *it)) matching.push_back(*it);
    }
    return matching;
}

Status ListingCache::rename(const std::string& from, const std::string& to) {
    forget();
    return inner_.rename(from, to);
}

Status ListingCache::remove(const std::string& path) {
    forget();
    return inner_.remove(path);
}

Status ListingCache::remove_matching(const std::string& folder, const std::string& pattern) {
    forget();
    return inner_.remove_matching(folder, pattern);
}

Status ListingCache::set_current_folder(const std::string& path) {
    forget();
    return inner_.set_current_folder(path);
}

Result<Handle> ListingCache::open_records(const std::string& path) {
    forget();
    return inner_.open_records(path);
}

Result<Handle> ListingCache::create_records(const std::string& path) {
    forget();
    return inner_.create_records(path);
}

Status ListingCache::replace(const std::string& from, const std::string& to) {
    forget();
    return inner_.replace(from, to);
}

}  // namespace qvn::files
