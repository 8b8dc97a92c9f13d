// The program's help file: its text format, the reader, and the keyword index made from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.h"

namespace qvn::help {

// The help file, QVN.HLP, is UTF-8 text with lines ended by LF or CR LF:
//
//   QVNHELP 1          the first line, the mark of the format
//   # ...              a comment, skipped
//   = TITLE            begins a topic
//   * KEY; KEY; ...    keywords of the topic it stands in, any number of such lines
//   anything else      text of the topic it stands in
//
// Text lines run on into one paragraph; a blank line ends the paragraph, and a line that
// begins with "-" or a blank stands on a line of its own, which makes lists. The file is
// damaged, and read as nothing, without its mark, with a NUL byte, with text or keywords
// before its first topic, with a topic without a title, or without any topic.
struct HelpTopic {
    std::string title;
    std::string text;  // lines joined by CR LF, as a text box holds them
    std::vector<std::string> keywords;
};

struct HelpFile {
    std::vector<HelpTopic> topics;
};

inline constexpr std::string_view kHelpMark = "QVNHELP 1";
// A help file is a few pages of text; anything larger is not one.
inline constexpr std::int64_t kHelpFileLimit = 1 << 20;

// The help file held in bytes; nullopt when damaged.
std::optional<HelpFile> parse_helpfile(std::string_view bytes);
// Reads and parses the file at path; nullopt when it is missing, unreadable, larger than
// kHelpFileLimit or damaged.
std::optional<HelpFile> read_helpfile(files::FileSystem& fs, const std::string& path);

// One line of the keyword index: the keyword, and after it the topic's title in brackets
// when several topics share the keyword.
struct IndexEntry {
    std::string text;
    std::string keyword;
    int topic = 0;
};

// Every keyword of every topic, in alphabetical order with letter case ignored; a keyword
// shared by several topics once for each, in the order of the file. Made in time that grows
// with the number of keywords times its logarithm, whatever they are.
std::vector<IndexEntry> helpindex(const HelpFile& help);

// A search of the index for typed text: a keyword matches when it, or one of its words,
// begins with typed (letter case and blanks at either end of typed ignored). Empty typed
// text matches every keyword. Prepared once per search, it tests each keyword in time that
// grows with the keyword's length alone, so a search of the whole index takes time that
// grows with the size of the index and of typed.
class KeywordSearch {
public:
    explicit KeywordSearch(std::string_view typed);
    bool matches(std::string_view keyword) const;

private:
    std::string typed_;                // trimmed, lower case
    std::vector<std::size_t> border_;  // for each prefix of typed_, its longest proper border
};

// One keyword tested against typed, as KeywordSearch does.
bool keyword_matches(std::string_view keyword, std::string_view typed);

}  // namespace qvn::help
