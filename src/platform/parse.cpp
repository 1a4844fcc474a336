/*
 * Converts between text and numbers and does small text work, the same in every locale. Numbers
 * are accepted when the whole trimmed text spells one, and letters are the ASCII ones, so bytes of
 * other characters pass through case changes untouched. The clamped sums and products end at the
 * limits of int instead of wrapping.
 */
#include "platform/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zentiq::platform {
namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no leading plus. "+5" loses it and gives 5, while "+-5" keeps it and is
    // refused instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The error code catches overflow and empty text; the end pointer catches leftovers, as in
    // "12abc".
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

// Shifts each letter to the alphabet that starts at `firstLetter`: 'q' with 'A' is 'A' + 'q' -
// 'a', or 'Q'.
std::string withLettersFrom(char firstLetter, std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (isLetter(c))
            c = static_cast<char>(firstLetter + c - (c >= 'a' ? 'a' : 'A'));
    return result;
}

int intEnd(bool negative) {
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<int64_t> parseInt64(std::string_view text) {
    return parseNumber<int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    const auto value = parseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, intEnd(true), intEnd(false)));
}

int addClamped(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both numbers have the same sign, so the sign of `a` picks the
    // limit.
    return __builtin_add_overflow(a, b, &sum) ? intEnd(a < 0) : clampToInt(sum);
}

int multiplyClamped(int64_t a, int64_t b) {
    int64_t product = 0;
    // Neither factor is zero when a product overflows, so comparing the signs is enough.
    return __builtin_mul_overflow(a, b, &product) ? intEnd((a < 0) != (b < 0)) : clampToInt(product);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For blank text the search returns npos, which `min` cuts to the length. The next line then
    // adds 1 to npos, which wraps to 0 and gives an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece, so the result is never empty: "a,,b" gives "a", "" and "b", and ""
    // gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text.append(i == 0 ? "" : separator).append(pieces[i]);
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again, so replacing
    // "a" with "aa" ends.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string toUpper(std::string_view text) {
    return withLettersFrom('A', text);
}

std::string toLower(std::string_view text) {
    return withLettersFrom('a', text);
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The rest is escaped byte by byte: a space becomes %20, and a letter of two UTF-8 bytes
        // becomes two escapes.
        if (isLetter(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string groupThousands(int64_t value) {
    return groupThousands(std::to_string(value));
}

std::string groupThousands(std::string_view digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma needs a digit before it and a multiple of three characters from here on:
        // "1234567" gives "1,234,567", and "-123" stays as it is.
        if (i > 0 && isDigit(digits[i - 1]) && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace zentiq::platform
