/*
 * Shortens block values and scores to a few digits and a suffix. Block values arrive as doubles
 * and are divided by 1000 until they fit; scores may be of any length, so they are handled as
 * digit strings and cut by counting digits. Both ways take their suffix from the table that
 * `isNewBlockTextAbbreviation` selects at the moment of the call. The last functions convert
 * scores to and from the padded form used for storing.
 */
#include "app/ui/abbreviation.h"

#include "app/globals.h"
#include "platform/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace zentiq::AbbreviationUtility {
namespace {

// Markup for the text renderer. Plain text would show the tag itself, so the share text passes an
// empty gap.
constexpr std::string_view narrowGap = "<space=.07em>";
constexpr std::string_view wideGap = "<space=.15em>";
constexpr double firstShortenedValue = 10000;
constexpr int largestSnapped = 1023;
constexpr size_t storedScoreDigits = 128;

// A small L would read as a 1.
constexpr std::string_view singleLetters = "abcdefghijkLmnopqrstuvwxyz";

enum class Snap { No, IfEnabled };

/// The lettered suffixes, with `named` in place of the first of them.
Suffixes makeSuffixes(std::initializer_list<const char*> named) {
    // The index is the number of divisions by 1000. After these four come 26 single letters and 78
    // pairs, 108 entries in all, which Suffixes must have room for.
    Suffixes suffixes{"", "K", "M", "B"};
    const auto lettered = suffixes.begin() + 4;
    auto next = lettered;
    for (const char letter : singleLetters)
        *next++ = letter;
    for (const char first : {'a', 'b', 'c'})
        for (char second = 'a'; second <= 'z'; ++second)
            *next++ = {first, second};
    // Overwrites from the fifth entry on: "T" replaces "a", so 10^12 is "T" in one table and "a"
    // in the other.
    std::ranges::copy(named, lettered);
    return suffixes;
}

const std::string& suffixOf(size_t thousands) {
    const Suffixes& suffixes = activeSuffixes();
    // Past the end of the table the last suffix is used again.
    return suffixes[std::min(thousands, suffixes.size() - 1)];
}

std::string abbreviate(double value, Snap snap, std::string_view gap) {
    if (!std::isfinite(value))
        return "∞";
    if (value < firstShortenedValue)
        return fmt::format("{}", value);

    size_t thousands = 0;
    for (; value >= 1000; value /= 1000)
        ++thousands;
    // Cuts off and does not round: 15999 becomes 15. With the correction on, 2^17 = 131072 gives
    // 131, which snaps to 128 and shows as 128K.
    int lead = static_cast<int>(value);
    if (snap == Snap::IfEnabled && globals().blockNumberCorrection)
        lead = CorrectBlockNum(lead);
    return fmt::format("{}{}{}", lead, gap, suffixOf(thousands));
}

// Dividing by 1000 drops three digits, so the digits alone say how many divisions it takes. A score from outside may
// be any length, and dividing a long number again and again would take time that grows with its square.
// `digits` has no leading zeros, unless it is "0".
std::string abbreviateDigits(std::string_view digits, int noOfDigits) {
    const auto width = static_cast<size_t>(std::max(noOfDigits, 0));
    if (digits == "0" || digits.size() <= width)
        return platform::groupThousands(digits);
    // The fewest groups of three to drop so that at most `width` digits remain. "1234567" with
    // width 3 drops (7 - 3 + 2) / 3 = 2 groups and keeps "1", shown with "M". "123" with width 2
    // keeps no digit and shows as 0K.
    const size_t thousands = (digits.size() - width + 2) / 3;
    const size_t kept = digits.size() - std::min(digits.size(), 3 * thousands);
    const std::string_view gap = globals().isNewBlockTextAbbreviation ? narrowGap : wideGap;
    return fmt::format("{}{}{}", platform::groupThousands(kept ? digits.substr(0, kept) : "0"), gap,
                       suffixOf(thousands));
}

} // namespace

const Suffixes& abbreviations() {
    static const Suffixes suffixes = makeSuffixes({"T", "Q", "Qi", "Sx", "Sp", "Oc", "N", "D"});
    return suffixes;
}

const Suffixes& abbreviations_B() {
    static const Suffixes suffixes = makeSuffixes({});
    return suffixes;
}

const Suffixes& activeSuffixes() {
    return globals().isNewBlockTextAbbreviation ? abbreviations_B() : abbreviations();
}

double blockValue(int exponent) {
    // Exact for a power of two. From exponent 1024 on the result is infinite, which is displayed
    // as "∞".
    return std::ldexp(1.0, exponent);
}

std::string AbbreviateNumber(double value) {
    return abbreviate(value, Snap::IfEnabled, narrowGap);
}

std::string AbbreviateNumberForEvents(double value) {
    return abbreviate(value, Snap::IfEnabled, "");
}

std::string AbbreviateNumberInSideText(double value) {
    return abbreviate(value, Snap::IfEnabled, globals().isNewBlockTextAbbreviation ? "" : narrowGap);
}

std::string AbbreviateNumberForShareText(double value) {
    return abbreviate(value, Snap::No, "");
}

int CorrectBlockNum(int num) {
    // Rounds down to a power of two, so 999 becomes 512. Zero, one and negative numbers pass
    // unchanged, which also keeps negatives out of the unsigned cast.
    return num < 2 || num > largestSnapped ? num : static_cast<int>(std::bit_floor(static_cast<unsigned>(num)));
}

std::string AbbreviateScore(const mpz_class& score, int noOfDigits) {
    // A minus sign would be counted as a digit, so a negative score is grouped in full.
    return score < 0 ? groupDigits(score) : abbreviateDigits(score.get_str(), noOfDigits);
}

std::string AbbreviateScore(const std::string& score, int noOfDigits) {
    const std::string_view text = platform::trim(score);
    if (!platform::isDigits(text))
        return abbreviateDigits("0", noOfDigits);
    // For text of zeros only the search finds nothing, and the minimum then keeps the last zero.
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return abbreviateDigits(text.substr(first), noOfDigits);
}

std::string groupDigits(const mpz_class& number) {
    return platform::groupThousands(number.get_str());
}

std::string ScoreBigIntToString(const mpz_class& score) {
    // Padding to one width makes text order equal number order for non-negative scores of up to
    // 128 digits. Longer ones are not cut, and parseScore reads the padding back.
    return fmt::format("{:0>{}}", score.get_str(), storedScoreDigits);
}

mpz_class parseScore(std::string_view text) {
    text = platform::trim(text);
    // Without the base, a leading zero would mean octal.
    return platform::isDigits(text) ? mpz_class(std::string(text), 10) : mpz_class(0);
}

} // namespace zentiq::AbbreviationUtility
