#pragma once

#include <string>
#include <string_view>

/// Text is measured and cut in characters. Bytes that are not valid UTF-8 each read as U+FFFD.
namespace zentiq::engine::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
int length(std::string_view text);
/// The first `count` characters.
std::string prefix(std::string_view text, int count);

} // namespace zentiq::engine::utf8
