// Fuzz target: arbitrary bytes as the help file, read as the help viewer reads it, and its
// keyword index made and searched.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/memory_file_system.h"
#include "help/help_file.h"

namespace {

using namespace qvn;

// Parses each input twice, straight from memory and through the in-memory file system, and traps
// unless both ways agree on accepting it and on its topics. An accepted file must then keep the
// parser's rules on titles and text, its index entries must point at existing topics, and each
// keyword must be found by itself.
void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool same_topics(const help::HelpFile& a, const help::HelpFile& b) {
    if (a.topics.size() != b.topics.size()) return false;
    for (std::size_t i = 0; i < a.topics.size(); ++i) {
        const help::HelpTopic& x = a.topics[i];
        const help::HelpTopic& y = b.topics[i];
        if (x.title != y.title || x.text != y.text || x.keywords != y.keywords) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept across inputs; put replaces the file at the same path, so nothing of the previous input
    // is left.
    static fuzz::MemoryFileSystem fs;
    const std::string path = "/program/QVN.HLP";
    const std::span<const std::uint8_t> bytes(data, size);
    fs.put(path, bytes);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<help::HelpFile> parsed = help::parse_helpfile(text);
    const std::optional<help::HelpFile> read = help::read_helpfile(fs, path);
    // The reader must give its handle back for a rejected file too; as fs lives on, a leaked one
    // would still be counted for later inputs.
    check(fs.open_count() == 0);
    check(parsed.has_value() == read.has_value());
    if (!parsed) return 0;
    check(same_topics(*parsed, *read));

    check(!parsed->topics.empty());
    for (const help::HelpTopic& topic : parsed->topics) {
        check(!topic.title.empty());
        check(topic.title.find('\0') == std::string::npos);
        check(topic.text.find('\0') == std::string::npos);
    }
    for (const help::IndexEntry& entry : help::helpindex(*parsed)) {
        check(entry.topic >= 0 && static_cast<std::size_t>(entry.topic) < parsed->topics.size());
        check(help::keyword_matches(entry.keyword, ""));
        // Holds because parsing trims blanks and drops empty keys, so the match starts at position
        // 0.
        check(help::keyword_matches(entry.keyword, entry.keyword));
    }
    // Typing any text into the index's box must not fail, whatever the keywords hold.
    const std::string_view typed = text.substr(0, 16);
    for (const help::HelpTopic& topic : parsed->topics) {
        for (const std::string& keyword : topic.keywords)
            help::keyword_matches(keyword, typed);
    }
    return 0;
}
