#pragma once

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>

/// Short texts for block values and scores: the number of thousands, millions... and a suffix.
namespace zentiq::AbbreviationUtility {

/// Entry k is the suffix of 1000^k; entry 0 is empty.
using Suffixes = std::array<std::string, 108>;

/// K, M, B, T, Q, Qi...
const Suffixes& abbreviations();
/// K, M, B, a, b, c...
const Suffixes& abbreviations_B();
/// The one of the two that `isNewBlockTextAbbreviation` selects.
const Suffixes& activeSuffixes();

/// 2^exponent, the value of a block.
double blockValue(int exponent);

/// For a block's face; holds a spacing tag.
std::string AbbreviateNumber(double value);
/// For analytics; plain text.
std::string AbbreviateNumberForEvents(double value);
/// For a sentence in a dialog; may hold a spacing tag.
std::string AbbreviateNumberInSideText(double value);
/// Plain text, and never snapped to a power of two.
std::string AbbreviateNumberForShareText(double value);
/// Snaps 2 to 1023 down to a power of two, so that 131K reads 128K.
int CorrectBlockNum(int num);

/// At most `noOfDigits` digits, grouped, then a spacing tag and a suffix if it had to be shortened.
std::string AbbreviateScore(const mpz_class& score, int noOfDigits);
std::string AbbreviateScore(const std::string& score, int noOfDigits);
/// Every digit, in groups of three: "1,234,567".
std::string groupDigits(const mpz_class& number);

/// The stored form of a score: padded with zeros to 128 digits, so that scores sort as text.
std::string ScoreBigIntToString(const mpz_class& score);
/// Reads the stored form. Anything but digits counts as 0.
mpz_class parseScore(std::string_view text);

} // namespace zentiq::AbbreviationUtility
