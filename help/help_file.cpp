// Reading the help file and making its keyword index.
#include "help/help_file.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "toolkit/ascii.h"

namespace qvn::help {

namespace {

using toolkit::ascii_lower;
using toolkit::trim_blanks;

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), ascii_lower);
    return out;
}

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (prefix.size() > s.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (ascii_lower(s[i]) != ascii_lower(prefix[i])) return false;
    }
    return true;
}

// Builds a topic's text line by line: paragraphs run on, lists stand a line each.
class TextBuilder {
public:
    void add(std::string_view line) {
        const std::string_view body = trim_blanks(line);
        if (body.empty()) {
            if (!lines_.empty()) pending_break_ = true;
            return;
        }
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

std::optional<HelpFile> parse_helpfile(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;

    HelpFile help;
    std::optional<TextBuilder> text;
    auto close_topic = [&help, &text] {
        if (text) help.topics.back().text = text->text();
    };

    bool first = true;
    std::size_t at = 0;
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
            std::string_view rest = line.substr(1);
            while (!rest.empty()) {
                const std::size_t semi = std::min(rest.find(';'), rest.size());
                const std::string_view key = trim_blanks(rest.substr(0, semi));
                if (!key.empty()) help.topics.back().keywords.emplace_back(key);
                rest.remove_prefix(std::min(semi + 1, rest.size()));
            }
            continue;
        }
        text->add(line);
    }
    if (first || help.topics.empty()) return std::nullopt;
    close_topic();
    return help;
}

std::optional<HelpFile> read_helpfile(files::FileSystem& fs, const std::string& path) {
    const files::Handle h = fs.OpenFile(path, files::OpenMode::ReadOnly);
    if (h == files::kNoHandle) return std::nullopt;
    const std::int64_t size = fs.GetFileSize(h);
    std::vector<std::uint8_t> bytes;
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
    fs.CloseHandle(h);
    if (!ok) return std::nullopt;
    const std::string text(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(got));
    return parse_helpfile(text);
}

std::vector<IndexEntry> helpindex(const HelpFile& help) {
    std::vector<IndexEntry> index;
    for (std::size_t t = 0; t < help.topics.size(); ++t) {
        const HelpTopic& topic = help.topics[t];
        for (std::size_t k = 0; k < topic.keywords.size(); ++k) {
            const std::string key = lowered(topic.keywords[k]);
            // The same keyword twice in one topic is one entry.
            const bool again =
                std::any_of(topic.keywords.begin(), topic.keywords.begin() + k,
                            [&key](const std::string& w) { return lowered(w) == key; });
            if (again) continue;
            index.push_back({.text = topic.keywords[k],
                             .keyword = topic.keywords[k],
                             .topic = static_cast<int>(t)});
        }
    }
    std::stable_sort(index.begin(), index.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return lowered(a.keyword) < lowered(b.keyword);
    });
    for (std::size_t i = 0; i < index.size(); ++i) {
        const std::string key = lowered(index[i].keyword);
        const bool shared = (i > 0 && lowered(index[i - 1].keyword) == key) ||
                            (i + 1 < index.size() && lowered(index[i + 1].keyword) == key);
        if (shared) {
            index[i].text +=
                " (" + help.topics[static_cast<std::size_t>(index[i].topic)].title + ")";
        }
    }
    return index;
}

bool keyword_matches(std::string_view keyword, std::string_view typed) {
    typed = trim_blanks(typed);
    if (typed.empty()) return true;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        if (i > 0 && keyword[i - 1] != ' ') continue;
        if (starts_with_nocase(keyword.substr(i), typed)) return true;
    }
    return false;
}

}  // namespace qvn::help
