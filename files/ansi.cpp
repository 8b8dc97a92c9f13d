// Windows-1252 <-> UTF-8.
#include "files/ansi.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace qvn::files {

namespace {

// The characters of 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void put_utf8(std::string& out, char32_t c) {
    auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xE0 | (c >> 12));  // nothing of the code page lies above U+FFFF
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// The byte of c, or '?' when the code page has none.
char to_ansi(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Decodes one character at s[i], moving i past it; '?'-worthy input gives nothing and
// moves i past the longest start of a sequence that could still have been valid.
std::optional<char32_t> next(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(i);
    ++i;
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t c = 0;
    // The allowed range of the second byte rules out overlong forms, surrogates and
    // anything above U+10FFFF.
    unsigned lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= s.size()) return std::nullopt;
        const unsigned b = byte(i);
        if (b < lo || b > hi) return std::nullopt;
        lo = 0x80;
        hi = 0xBF;
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    return c;
}

// The length of the plain ASCII run at the start of text, which reads the same in both;
// eight bytes at a time while no high bit shows.
std::size_t ascii_prefix(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t i = 0;
    for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & kHighBits) != 0) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

}  // namespace

std::string ansi_to_utf8(std::string_view ansi) {
    // Notes are mostly plain ASCII: that run is copied whole.
    const std::size_t plain = ascii_prefix(ansi);
    std::string out(ansi.substr(0, plain));
    if (plain == ansi.size()) return out;
    out.reserve(ansi.size() + (ansi.size() - plain));
    for (const char ch : ansi.substr(plain)) {
        const auto b = static_cast<unsigned char>(ch);
        put_utf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string utf8_to_ansi(std::string_view utf8) {
    std::size_t i = ascii_prefix(utf8);
    std::string out(utf8.substr(0, i));
    if (i == utf8.size()) return out;
    out.reserve(utf8.size());
    while (i < utf8.size()) {
        const auto c = next(utf8, i);
        out.push_back(c ? to_ansi(*c) : '?');
    }
    return out;
}

}  // namespace qvn::files
