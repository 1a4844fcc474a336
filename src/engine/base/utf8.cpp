/*
 * Converts between UTF-8 bytes and code points, so that length and prefix count characters, not
 * bytes. Each take removes at least one byte, so decode ends on malformed text too.
 */
#include "engine/base/utf8.h"

#include <algorithm>
#include <array>

namespace zentiq::engine::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr std::array<char32_t, 4> smallestWithTail = {0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of a text that is not empty.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // Bytes expected after the lead: 0xE2 gives 2. A stray continuation byte, 0x80 to 0xBF, gives
    // 0 and is invalid.
    const size_t tail = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (tail == 0 || text.size() < tail)
        return replacement;
    // With a tail of 2 the mask is 0x0F, the four payload bits of the lead.
    char32_t code = lead & (0x3Fu >> tail);
    for (size_t i = 0; i < tail; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Only the lead is gone by now, so the next call resumes at the byte after it.
        if ((byte & 0xC0) != 0x80)
            return replacement;
        code = code << 6 | (byte & 0x3Fu);
    }
    // Refuses overlong forms, surrogates and values past the Unicode range: 0xC0 0x80 gives 0,
    // below the 0x80 that two bytes must reach.
    if (code < smallestWithTail[tail] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return replacement;
    text.remove_prefix(tail);
    return code;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take(text);
    return characters;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: a tail of 2 gives 0x3FE0, hence 0xE0.
        const unsigned marker = tail == 0 ? 0 : 0xFF80u >> tail;
        bytes += static_cast<char>(marker | code >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::string prefix(std::string_view text, int count) {
    // A negative count gives an empty text, and one past the end gives the whole text.
    return encode(decode(text).substr(0, static_cast<size_t>(std::max(count, 0))));
}

} // namespace zentiq::engine::utf8
