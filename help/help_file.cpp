// Reading the help file and making its keyword index.
#include "help/help_file.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_set>

#include "toolkit/ascii.h"

namespace qvn::help {

namespace {

using toolkit::ascii_lower;
using toolkit::trim_blanks;

// Parses the line-based help file into topics and makes a sorted, searchable index of their
// keywords. read_helpfile loads the bytes and passes them to parse_helpfile, which collects each
// topic's body in a TextBuilder of its own. helpindex works on the finished result, and
// KeywordSearch prepares a typed text once to run over many keywords. Comparisons use lower-case
// forms, while the stored titles and keywords keep the file's spelling.
std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), ascii_lower);
    return out;
}

// Builds a topic's text line by line: paragraphs run on, lists stand a line each.
class TextBuilder {
public:
    // The lines "One", "two", "" and "- a" become "One two", an empty line and "- a". A plain line
    // right after a list line is joined to it.
    void add(std::string_view line) {
        const std::string_view body = trim_blanks(line);
        if (body.empty()) {
            // Only remembered until more text comes, so blank lines at the start or end vanish and
            // several in a row count as one.
            if (!lines_.empty()) pending_break_ = true;
            return;
        }
        // Looks at the untrimmed line, which has a first character because body is not empty. Such
        // a line keeps its indentation.
        const bool own_line = line.front() == ' ' || line.front() == '-';
        if (pending_break_) {
            lines_.emplace_back();
            pending_break_ = false;
            lines_.emplace_back(own_line ? line : body);
        } else if (own_line || lines_.empty()) {
            lines_.emplace_back(own_line ? line : body);
        } else {
            lines_.back() += ' ';
            lines_.back() += body;
        }
    }

    std::string text() const {
        std::string out;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0) out += "\r\n";
            out += lines_[i];
        }
        return out;
    }

private:
    std::vector<std::string> lines_;
    bool pending_break_ = false;
};

}  // namespace

// The first line must be the mark; after that the first character decides: '#' is skipped, '='
// opens a topic, '*' lists keywords and the rest is body text. One bad line rejects the whole
// file.
std::optional<HelpFile> parse_helpfile(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;

    HelpFile help;
    std::optional<TextBuilder> text;
    // Writes to the last topic, so it must run before the next one is pushed; otherwise the text
    // would land in the new topic.
    auto close_topic = [&help, &text] {
        if (text) help.topics.back().text = text->text();
    };

    bool first = true;
    std::size_t at = 0;
    // The equals sign gives a text that ends in a newline one last empty line, and lets empty
    // input reach the mark test. The minimum below ends a last line without a newline at the end
    // of the bytes.
    while (at <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (first) {
            if (line != kHelpMark) return std::nullopt;
            first = false;
            continue;
        }
        if (line.starts_with('#')) continue;
        if (line.starts_with('=')) {
            const std::string_view title = trim_blanks(line.substr(1));
            if (title.empty()) return std::nullopt;
            close_topic();
            help.topics.push_back({.title = std::string(title), .text = {}, .keywords = {}});
            text.emplace();
            continue;
        }
        if (!text) {
            if (!trim_blanks(line).empty()) return std::nullopt;  // text outside any topic
            continue;
        }
        if (line.starts_with('*')) {
            // "* scan; missiles ;;" gives "scan" and "missiles"; the empty pieces are dropped.
            std::string_view rest = line.substr(1);
            while (!rest.empty()) {
                const std::size_t semi = std::min(rest.find(';'), rest.size());
                const std::string_view key = trim_blanks(rest.substr(0, semi));
                if (!key.empty()) help.topics.back().keywords.emplace_back(key);
                // The last key has no semicolon after it, and semi + 1 would then run past the
                // end.
                rest.remove_prefix(std::min(semi + 1, rest.size()));
            }
            continue;
        }
        text->add(line);
    }
    if (first || help.topics.empty()) return std::nullopt;
    // No title line follows the last topic, so its text is stored here.
    close_topic();
    return help;
}

std::optional<HelpFile> read_helpfile(files::FileSystem& fs, const std::string& path) {
    const files::Handle h = fs.OpenFile(path, files::OpenMode::ReadOnly);
    if (h == files::kNoHandle) return std::nullopt;
    const std::int64_t size = fs.GetFileSize(h);
    std::vector<std::uint8_t> bytes;
    // A failed size call gives a negative number and is refused here; the limit is tested before
    // any memory is taken for the bytes.
    bool ok = size >= 0 && size <= kHelpFileLimit;
    std::size_t got = 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        // Read until the size is in; a file that shrinks meanwhile is read as far as it goes.
        while (got < bytes.size()) {
            const std::int64_t n = fs._lread(h, std::span(bytes).subspan(got));
            if (n < 0) ok = false;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
    }
    // Closed before the result is judged, so a failed read gives the handle back too.
    fs.CloseHandle(h);
    if (!ok) return std::nullopt;
    // Passes on only the bytes read. The unread rest of the buffer is zeros, which would make the
    // parser reject the file.
    const std::string text(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(got));
    return parse_helpfile(text);
}

// A keyword in several topics gets the title added to its shown text: "Radar" in topic A and
// "radar" in topic B are listed as "Radar (A)" and "radar (B)".
std::vector<IndexEntry> helpindex(const HelpFile& help) {
    // Each keyword with its lower-case form, made once.
    struct Keyed {
        std::string key;
        IndexEntry entry;
    };
    std::vector<Keyed> keyed;
    std::unordered_set<std::string> seen;
    for (std::size_t t = 0; t < help.topics.size(); ++t) {
        const HelpTopic& topic = help.topics[t];
        // Cleared for each topic, so that the same keyword in two topics keeps both entries.
        seen.clear();
        for (const std::string& keyword : topic.keywords) {
            std::string key = lowered(keyword);
            // The same keyword twice in one topic is one entry.
            if (!seen.insert(key).second) continue;
            keyed.push_back(
                {.key = std::move(key),
                 .entry = {.text = keyword, .keyword = keyword, .topic = static_cast<int>(t)}});
        }
    }
    // Stable, so equal keywords stay in the order of their topics.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<IndexEntry> index;
    index.reserve(keyed.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        // Moves out only the entry; the key stays behind, because the next round compares with it.
        // After the sort, equal keys are neighbours, so looking one to each side is enough.
        IndexEntry& e = index.emplace_back(std::move(keyed[i].entry));
        const bool shared = (i > 0 && keyed[i - 1].key == keyed[i].key) ||
                            (i + 1 < keyed.size() && keyed[i + 1].key == keyed[i].key);
        if (shared) e.text += " (" + help.topics[static_cast<std::size_t>(e.topic)].title + ")";
    }
    return index;
}

// Knuth-Morris-Pratt: each keyword is read once, however often typed nearly matches in it.
KeywordSearch::KeywordSearch(std::string_view typed)
    : typed_(lowered(trim_blanks(typed))), border_(typed_.size(), 0) {
    // border_[i] is the length of the longest shorter prefix of typed_ that also ends at i: "abab"
    // gives 0, 0, 1, 2. After a mismatch the search goes on from there without rereading the
    // keyword.
    for (std::size_t i = 1, k = 0; i < typed_.size(); ++i) {
        while (k > 0 && typed_[i] != typed_[k])
            k = border_[k - 1];
        if (typed_[i] == typed_[k]) ++k;
        border_[i] = k;
    }
}

// Typed "an" in "scan angle" is first found at 2, after a 'c', and passed over; the next one, at
// 5, follows a blank and matches.
bool KeywordSearch::matches(std::string_view keyword) const {
    const std::size_t n = typed_.size();
    if (n == 0) return true;
    if (n > keyword.size()) return false;
    std::size_t k = 0;  // how much of typed_ ends at the keyword's position i
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        const char c = ascii_lower(keyword[i]);
        while (k > 0 && c != typed_[k])
            k = border_[k - 1];
        if (c == typed_[k]) ++k;
        if (k < n) continue;
        // typed_ stands at start; it counts where a word begins.
        const std::size_t start = i + 1 - n;
        if (start == 0 || keyword[start - 1] == ' ') return true;
        // Drops k below n before the next character is compared, and keeps an overlapping
        // occurrence in play.
        k = border_[k - 1];
    }
    return false;
}

bool keyword_matches(std::string_view keyword, std::string_view typed) {
    // Builds the border table anew on each call; to test many keywords against one text, keep a
    // KeywordSearch.
    return KeywordSearch(typed).matches(keyword);
}

}  // namespace qvn::help
