// Path helpers for the native separator, and the program's rule for building a path.
#pragma once

#include <string>
#include <string_view>

namespace qvn::files {

inline constexpr char kSeparator = '/';
inline constexpr std::string_view kRoot = "/";

// folder, one separator, name: the program's path rule. It always inserts the separator,
// so at the root it gives "//name", which names the same file as "/name".
std::string path_join(std::string_view folder, std::string_view name);

// The folder part of a path, without a closing separator except at the root ("/a/b" ->
// "/a", "/b" and "//b" -> "/"); "." for a bare name.
std::string path_folder(std::string_view path);

// The part after the last separator ("/a/b" -> "b"); the whole text when it has none.
std::string path_name(std::string_view path);

// The same two parts as views into path (or into a constant), for callers that only look.
std::string_view path_folder_view(std::string_view path);
std::string_view path_name_view(std::string_view path);

// A path of the same folder or file written plainly: runs of separators made one, "." and
// ".." resolved by name alone, no closing separator except at the root. A relative path
// stays relative; an empty one gives ".".
std::string path_normal(std::string_view path);

// The drive of a path: here every path lies on the one drive, the root "/".
inline std::string path_drive(std::string_view /*path*/) {
    return std::string(kRoot);
}

}  // namespace qvn::files
