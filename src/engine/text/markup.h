#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentiq::engine {

/// One character with what the tags around it ask for. Lengths are in ems of the label's size.
struct StyledChar {
    char32_t code = 0;
    float scale = 1;
    float rise = 0;
    float spaceBefore = 0;
    /// Above 0, the width the character is centred in.
    float monospace = 0;
};

using StyledText = std::vector<StyledChar>;

StyledText plainText(std::string_view text);
/// Reads `<space=L>`, `<size=L>`, `<voffset=L>`, `<mspace=L>` and `<sup>`, where L is in canvas units, or ends in
/// "em" or "%". Anything else, however broken, is shown as it is written.
StyledText parseMarkup(std::string_view markup, float fontSize);
std::string withoutStyle(const StyledText& text);

} // namespace zentiq::engine
