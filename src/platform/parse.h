#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text and numbers from outside. Nothing here depends on the locale.
namespace zentiq::platform {

/// The whole text must be one decimal number that fits; a sign and surrounding blanks are allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
/// Finite numbers only.
std::optional<double> parseDouble(std::string_view text);
/// One or more decimal digits and nothing else.
bool isDigits(std::string_view text);

int clampToInt(int64_t value);
/// These stop at the ends of `int` where plain arithmetic would overflow.
int addClamped(int64_t a, int64_t b);
int multiplyClamped(int64_t a, int64_t b);

std::string_view trim(std::string_view text);
/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// Percent-encodes all but letters, digits and "-._~"; a blank becomes "%20".
std::string urlEncode(std::string_view text);
/// 1234567 gives "1,234,567".
std::string groupThousands(int64_t value);
std::string groupThousands(std::string_view digits);

} // namespace zentiq::platform
