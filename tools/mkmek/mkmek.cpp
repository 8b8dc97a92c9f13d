// Parsing mech-file descriptions and writing the files they describe.
#include "tools/mkmek/mkmek.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "record/catalogue.h"
#include "record/mekfile.h"

namespace qvn::mkmek {
namespace {

namespace layout = record::mekfile;
using record::Location;

// Far beyond any mech file; keeps a typing slip from asking for gigabytes.
constexpr long kMaxFileSize = 1L << 24;

// Quoting changes what a token means: a bare 5700 is an item code, while the same digits in quotes
// are looked up as an item name. Only a quoted token can have empty text.
struct Token {
    std::string text;
    bool quoted = false;
};

// count is set only by a critcount line; without one, build() writes the number of crits. A
// description can therefore state a count that disagrees with its slots.
struct LocationDraft {
    int armor = 0;
    int rear = 0;
    std::vector<int> crits;
    std::optional<int> count;
};

// Raw bytes to lay over the finished layout. Patches are applied in the order of their lines, so
// the later one wins where two overlap.
struct Patch {
    long offset;
    std::vector<std::uint8_t> values;
};

// One file as gathered line by line; build() turns it into bytes. A repeated single value such as
// tons replaces the earlier one, while crits, weapon and ammo lines add to what is there.
struct Draft {
    std::string name;
    int tons = 0;
    int engine = 0;
    int jumpjets = 0;
    int heatsinks = 0;
    std::array<LocationDraft, 8> locations;
    std::vector<int> weapons;
    std::vector<int> ammo;
    std::string mech_name;
    std::vector<Patch> patches;
    std::optional<long> size;
};

// A failure at the current line; caught once per line and turned into the message.
struct LineError {
    std::string message;
};

// Being noreturn, it can end a function such as location() that has no value to return.
[[noreturn]] void fail(std::string message) {
    throw LineError{std::move(message)};
}

// Gives -1 for any other character, which tokenize() uses to tell a complete \xNN from an unknown
// escape.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A word ends at a blank, but also where a quote or # begins, so name"A" gives two tokens.
// Carriage return counts as a blank, which keeps it out of the last token of a CRLF line.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{{}, true};
            ++i;
            for (;;) {
                if (i >= line.size()) fail("unterminated quoted text");
                const char q = line[i++];
                if (q == '"') break;
                if (q != '\\') {
                    t.text.push_back(q);
                    continue;
                }
                if (i >= line.size()) fail("unterminated quoted text");
                const char e = line[i++];
                if (e == '"' || e == '\\') {
                    t.text.push_back(e);
                } else if (e == 'x' && i + 1 < line.size() && hex_digit(line[i]) >= 0 &&
                           hex_digit(line[i + 1]) >= 0) {
                    // \x41 gives 4 * 16 + 1 = 65, the letter A. Every byte value can be written
                    // this way, zero included.
                    t.text.push_back(
                        static_cast<char>(hex_digit(line[i]) * 16 + hex_digit(line[i + 1])));
                    i += 2;
                } else {
                    fail("unknown escape in quoted text");
                }
            }
            tokens.push_back(std::move(t));
        } else {
            Token t;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#' && line[i] != '"') {
                t.text.push_back(line[i++]);
            }
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

// Returns a value from 0 to max or fails, with what naming the field in the message. Callers pick
// max to fit the byte, code or offset they store, so their narrowing casts lose nothing.
long number(const Token& t, long max, const char* what) {
    if (t.quoted) fail(std::string(what) + ": expected a number, got \"" + t.text + "\"");
    std::string_view s = t.text;
    int base = 10;
    // A lone "0x" is too short for this branch; read as decimal it stops at the x and is refused
    // below.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    // from_chars() stops without an error at the first character it can't use, so 12abc is caught
    // only by comparing end. A number too large for long is reported here too.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        fail(std::string(what) + ": not a number: " + t.text);
    }
    // from_chars() accepts a minus sign, so -1 gets this far and is refused by its range.
    if (value < 0 || value > max) {
        fail(std::string(what) + ": " + t.text + " is not within 0 to " + std::to_string(max));
    }
    return value;
}

// A bare code is not checked against the catalogue, so a description may use codes that name no
// item. A quoted text must be found there.
int item(const Token& t) {
    if (!t.quoted) return static_cast<int>(number(t, 65535, "item code"));
    const std::optional<int> code = record::item_code(t.text);
    if (!code) fail("no item is named \"" + t.text + "\"");
    return *code;
}

// A name's position in kNames picks the entry of record::kLocations, so both lists must keep the
// same order.
Location location(const Token& t) {
    static constexpr std::array<std::string_view, 8> kNames = {"head", "rtorso", "ctorso", "ltorso",
                                                               "rarm", "larm",   "rleg",   "lleg"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (!t.quoted && t.text == kNames[i]) return record::kLocations[i];
    }
    fail("not a location: " + t.text);
}

// n includes the keyword: 2 stands for a keyword and one value.
void expect_count(const std::vector<Token>& tokens, std::size_t n) {
    if (tokens.size() != n) fail(tokens[0].text + ": wrong number of values");
}

// Takes one line, which must have at least one token. A failure can leave d partly changed;
// parse_description() then returns without building it.
void apply(Draft& d, const std::vector<Token>& tokens) {
    const std::string& key = tokens[0].text;
    const auto byte_field = [&](int& field) {
        expect_count(tokens, 2);
        field = static_cast<int>(number(tokens[1], 255, key.c_str()));
    };
    if (key == "tons") {
        byte_field(d.tons);
    } else if (key == "engine") {
        byte_field(d.engine);
    } else if (key == "jumpjets") {
        byte_field(d.jumpjets);
    } else if (key == "heatsinks") {
        byte_field(d.heatsinks);
    } else if (key == "armor") {
        expect_count(tokens, 3);
        const Location loc = location(tokens[1]);
        LocationDraft& l = d.locations[static_cast<std::size_t>(loc)];
        const std::string& value = tokens[2].text;
        const std::size_t slash = value.find('/');
        // For 20/8 the slash is at 2 and the halves are 20 and 8. Without a slash, substr() takes
        // the whole text and rear keeps its value. An empty half, as in 20/, is refused by
        // number().
        l.armor = static_cast<int>(number({value.substr(0, slash), false}, 255, "armor"));
        if (slash != std::string::npos) {
            if (!record::has_reararmor(loc)) fail("only the torsos have rear armor");
            l.rear = static_cast<int>(number({value.substr(slash + 1), false}, 255, "armor"));
        }
    } else if (key == "crits") {
        if (tokens.size() < 2) fail("crits: expected a location");
        LocationDraft& l = d.locations[static_cast<std::size_t>(location(tokens[1]))];
        for (std::size_t i = 2; i < tokens.size(); ++i)
            l.crits.push_back(item(tokens[i]));
        // Counts the slots from all crits lines of this location, since each line appends. One
        // slot more would reach the bytes behind the last slot: in the head block slots start at
        // 36, and a thirteenth would fall on the count at 36 + 2 * 12 = 60.
        if (l.crits.size() > static_cast<std::size_t>(layout::slot_count)) {
            fail("crits: a location has 12 slots; set a larger count with critcount");
        }
    } else if (key == "critcount") {
        expect_count(tokens, 3);
        d.locations[static_cast<std::size_t>(location(tokens[1]))].count =
            static_cast<int>(number(tokens[2], 255, "critcount"));
    } else if (key == "weapon" || key == "ammo") {
        auto& entries = key == "weapon" ? d.weapons : d.ammo;
        for (std::size_t i = 1; i < tokens.size(); ++i)
            entries.push_back(item(tokens[i]));
        // build() stores each count in a single byte, which can state no more than 255.
        if (entries.size() > 255) fail(key + ": at most 255 entries");
    } else if (key == "name") {
        expect_count(tokens, 2);
        // Measured after escapes are resolved, so \x41 counts as one byte. build() relies on this
        // limit when it copies the name without checking its length.
        if (tokens[1].text.size() > static_cast<std::size_t>(layout::namefield_size)) {
            fail("name: at most 25 bytes");
        }
        d.mech_name = tokens[1].text;
    } else if (key == "byte") {
        if (tokens.size() < 3) fail("byte: expected an offset and values");
        Patch p{number(tokens[1], kMaxFileSize - 1, "offset"), {}};
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            if (tokens[i].quoted) {
                p.values.insert(p.values.end(), tokens[i].text.begin(), tokens[i].text.end());
            } else {
                p.values.push_back(static_cast<std::uint8_t>(number(tokens[i], 255, "byte")));
            }
        }
        // number() bounds only the offset; the values can still run past the limit. The highest
        // offset, 16777215, leaves room for one byte.
        if (p.offset + static_cast<long>(p.values.size()) > kMaxFileSize) fail("byte: too far");
        d.patches.push_back(std::move(p));
    } else if (key == "fill") {
        expect_count(tokens, 4);
        Patch p{number(tokens[1], kMaxFileSize - 1, "offset"), {}};
        // The limit shrinks as the offset grows and is checked before the bytes are allocated. A
        // count of 0 writes nothing, yet build() still lengthens a shorter file up to the offset.
        const long count = number(tokens[2], kMaxFileSize - p.offset, "count");
        p.values.assign(static_cast<std::size_t>(count),
                        static_cast<std::uint8_t>(number(tokens[3], 255, "byte")));
        d.patches.push_back(std::move(p));
    } else if (key == "size") {
        expect_count(tokens, 2);
        d.size = number(tokens[1], kMaxFileSize, "size");
    } else {
        fail("unknown keyword: " + key);
    }
}

// Low byte first: 10001 is 0x2711 and is stored as 0x11, 0x27. Both at and at + 1 must lie inside
// bytes.
void put_code(std::vector<std::uint8_t>& bytes, std::size_t at, int code) {
    bytes[at] = static_cast<std::uint8_t>(code & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(code >> 8);
}

// The buffer starts as zeros at the full length of the layout, so whatever the description leaves
// out stays zero. The order matters: layout, then patches over it, then the final size.
std::vector<std::uint8_t> build(const Draft& d) {
    const std::size_t entries = d.weapons.size() + d.ammo.size();
    std::vector<std::uint8_t> bytes(layout::entries + layout::entry_size * entries +
                                    layout::namefield_size);
    const auto put = [&bytes](int at, int value) {
        bytes[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
    };
    put(layout::tons, d.tons);
    put(layout::engfactor, d.engine);
    put(layout::jumpjets, d.jumpjets);
    put(layout::heatsinks, d.heatsinks);
    put(layout::wepcount, static_cast<int>(d.weapons.size()));
    put(layout::ammocount, static_cast<int>(d.ammo.size()));
    for (Location loc : record::kLocations) {
        // The location's enum value is the index here and in apply(), not its place in kLocations,
        // so those values must stay below 8.
        const LocationDraft& l = d.locations[static_cast<std::size_t>(loc)];
        const int block = record::block_start(loc);
        put(block + layout::armor, l.armor);
        put(block + layout::reararmor, l.rear);
        for (std::size_t s = 0; s < l.crits.size(); ++s) {
            put_code(bytes, static_cast<std::size_t>(block + layout::crits) + 2 * s, l.crits[s]);
        }
        // An explicit critcount wins over the slots listed, even when it is 0.
        put(block + layout::critcount, l.count.value_or(static_cast<int>(l.crits.size())));
    }
    // Runs on through both lists and ends just behind the last entry, where the name field begins.
    // Only the code is written into an entry; its other bytes stay zero.
    std::size_t at = layout::entries;
    for (const auto* list : {&d.weapons, &d.ammo}) {
        for (int code : *list) {
            put_code(bytes, at, code);
            at += layout::entry_size;
        }
    }
    for (std::size_t i = 0; i < d.mech_name.size(); ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(d.mech_name[i]);
    }
    for (const Patch& p : d.patches) {
        const auto end = static_cast<std::size_t>(p.offset) + p.values.size();
        // Must come before the copy, which writes only into space that exists. It never shortens,
        // so a patch inside the layout keeps the length.
        if (bytes.size() < end) bytes.resize(end, 0);
        std::copy(p.values.begin(), p.values.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(p.offset));
    }
    // Comes last wherever the size line stood, so it can also cut off patched bytes.
    if (d.size) bytes.resize(static_cast<std::size_t>(*d.size), 0);
    return bytes;
}

// Refuses names that would lead out of the folder, such as ../a.mek. A zero byte, which \x00 can
// produce, would end the name early in fopen(). The empty name of a draft without a file line
// fails here too.
bool plain_file_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// Drafts become bytes only after every line has been accepted, so a failed result carries the
// message and no files.
ParseResult parse_description(std::string_view text) {
    ParseResult result;
    std::vector<Draft> drafts;
    std::set<std::string> names;
    int line_number = 0;
    while (!text.empty()) {
        ++line_number;
        const std::size_t eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        // A last line without a newline gives npos: line takes all the rest and text becomes
        // empty, which ends the loop.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        try {
            const std::vector<Token> tokens = tokenize(line);
            if (tokens.empty()) continue;
            if (tokens[0].quoted) fail("a line begins with a keyword");
            if (tokens[0].text == "file") {
                expect_count(tokens, 2);
                if (!plain_file_name(tokens[1].text)) fail("file: not a plain file name");
                if (!names.insert(tokens[1].text).second) {
                    fail("file: " + tokens[1].text + " is described twice");
                }
                drafts.push_back({});
                drafts.back().name = tokens[1].text;
                continue;
            }
            // Lines before any file line collect in a draft without a name, which mek_bytes() can
            // use and write_files() refuses.
            if (drafts.empty()) drafts.push_back({});
            apply(drafts.back(), tokens);
        } catch (const LineError& e) {
            result.error = "line " + std::to_string(line_number) + ": " + e.message;
            return result;
        }
    }
    for (const Draft& d : drafts)
        result.files.push_back({d.name, build(d)});
    return result;
}

std::vector<std::uint8_t> mek_bytes(std::string_view description) {
    ParseResult r = parse_description(description);
    if (!r.ok()) throw std::invalid_argument(r.error);
    // Blank lines and comments alone parse without error but give no file, and front() must not be
    // called on an empty vector.
    if (r.files.empty()) throw std::invalid_argument("the description describes no file");
    return std::move(r.files.front().bytes);
}

namespace {

// Writes bytes to a new file at path; never opens one that exists. A partial file left by
// a failed write is ours and goes again.
bool write_new(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
               std::string& error) {
    // The x makes fopen() fail if the file exists, so the check and the creation are one step with
    // no gap for another program's file.
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) {
        error = path.string() + ": can't create (it may exist already)";
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose() flushes buffered bytes, so a full disk may show only here. It runs after a short
    // write too, to release the handle before the file is removed.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        error = path.string() + ": write failed";
        return false;
    }
    return true;
}

}  // namespace

// Files written before a failure stay in the folder; only the one that failed is cleaned up.
bool write_files(const std::vector<MekFile>& files, const std::filesystem::path& folder,
                 Existing existing, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    for (const MekFile& file : files) {
        // Repeats the parser's check because files may come straight from a caller.
        if (!plain_file_name(file.name)) {
            error = "a file without a `file` line can't be written";
            return false;
        }
        const std::filesystem::path path = folder / file.name;
        if (existing == Existing::Keep) {
            if (!write_new(path, file.bytes, error)) return false;
            continue;
        }
        // In the target's own folder, so the rename does not cross file systems. If a file of this
        // temporary name is already there, write_new() fails and leaves it alone.
        const std::filesystem::path temp = folder / (file.name + ".mkmek-new");
        if (!write_new(temp, file.bytes, error)) return false;
        // The new content is complete and closed by now, so a failed write never costs the old
        // file.
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            error = path.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace qvn::mkmek
