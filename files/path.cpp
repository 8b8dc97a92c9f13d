// Path helpers for the native separator.
#include "files/path.h"

#include <algorithm>
#include <vector>

namespace qvn::files {

// Takes paths apart and puts them together as plain text, asking nothing of the disk. path_folder
// and path_name cut at the same last separator, so for one path their answers belong together;
// path_normal instead walks the whole text once and keeps a stack of parts. Results are new
// strings, so they don't depend on the views passed in.
std::string path_join(std::string_view folder, std::string_view name) {
    std::string out;
    out.reserve(folder.size() + 1 + name.size());
    out.append(folder);
    out.push_back(kSeparator);
    out.append(name);
    return out;
}

std::string_view path_folder_view(std::string_view path) {
    const auto last = path.find_last_of(kSeparator);
    if (last == std::string_view::npos) return ".";
    auto folder = path.substr(0, last);
    // "//b" lies in the root as "/b" does: drop the separators that close the folder.
    while (!folder.empty() && folder.back() == kSeparator)
        folder.remove_suffix(1);
    if (folder.empty()) return kRoot;
    return folder;
}

std::string_view path_name_view(std::string_view path) {
    const auto last = path.find_last_of(kSeparator);
    if (last == std::string_view::npos) return path;
    return path.substr(last + 1);
}

std::string path_folder(std::string_view path) {
    return std::string(path_folder_view(path));
}

std::string path_name(std::string_view path) {
    return std::string(path_name_view(path));
}

std::string path_normal(std::string_view path) {
    const bool absolute = !path.empty() && path.front() == kSeparator;
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < path.size()) {
        while (i < path.size() && path[i] == kSeparator)
            ++i;
        // With no separator left find gives npos, and min turns that into the end of the text.
        const auto end = std::min(path.find(kSeparator, i), path.size());
        const auto part = path.substr(i, end - i);
        i = end;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A kept ".." can't be cancelled by the next one: "../../x" stays as it is, while
            // "a/../x" gives "x".
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (!absolute) {
                parts.push_back(part);  // above a relative start: keep it
            }
            continue;  // the root's parent is the root
        }
        parts.push_back(part);
    }
    // In "a/.." the parts cancel out, and the result must still name a folder.
    if (!absolute && parts.empty()) return ".";
    std::string out = absolute ? std::string(kRoot) : std::string();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) out.push_back(kSeparator);
        out.append(parts[k]);
    }
    return out;
}

}  // namespace qvn::files
