/*
 * Walks a label's markup once from left to right and gives each character the style in force at
 * that point. A tag updates the parser's running state and yields no character; whatever is not a
 * known tag is copied out like other text, so broken markup never stops the parse. Style lengths
 * become ems of the label's size on the way.
 */
#include "engine/text/markup.h"

#include "engine/base/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace zentiq::engine {
namespace {

constexpr float superscriptScale = 0.6f;
constexpr float superscriptRise = 0.4f;
constexpr float largestEms = 20;
constexpr size_t longestTag = 32;

// At a font size of 40, "20", "50%" and "0.5em" all give 0.5. A font size of 0 makes a bare number
// infinite or NaN, which the finite check rejects, so the tag is shown as text.
std::optional<float> parseEms(std::string_view text, float fontSize) {
    float value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view unit(rest, text.data() + text.size());
    if (error != std::errc{} || (!unit.empty() && unit != "em" && unit != "%"))
        return std::nullopt;
    const float ems = unit == "em" ? value : value / (unit == "%" ? 100 : fontSize);
    return std::isfinite(ems) ? std::optional(std::clamp(ems, -largestEms, largestEms)) : std::nullopt;
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    StyledText parse(std::u32string_view markup) {
        StyledText text;
        for (size_t i = 0; i < markup.size(); ++i) {
            // In `<size=2em>` the '>' is at offset 9: `i` moves on to it and the loop's own step
            // passes it. A '>' beyond the first 32 characters isn't found.
            const size_t length = markup[i] == U'<' ? markup.substr(i, longestTag).find(U'>') : std::u32string::npos;
            if (length != std::u32string::npos && apply(utf8::encode(markup.substr(i + 1, length - 1))))
                i += length;
            else
                text.push_back({markup[i], size * (superscript ? superscriptScale : 1),
                                rise + (superscript ? superscriptRise : 0), std::exchange(space, 0), monospace});
        }
        return text;
    }

private:
    /// False for what is not a tag.
    bool apply(std::string_view tag) {
        if (tag == "sup" || tag == "/sup") {
            superscript = tag == "sup";
            return true;
        }
        // Closing a tag returns to the default and not to an enclosing tag's value, so sizes don't
        // nest.
        if (tag.starts_with('/'))
            return set(tag.substr(1), tag == "/size" ? 1 : 0);
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        const auto ems = parseEms(tag.substr(equals + 1), fontSize);
        return ems && set(tag.substr(0, equals), *ems);
    }

    bool set(std::string_view name, float ems) {
        if (name == "space")
            space += ems;
        else if (name == "size")
            size = std::max(ems, 0.0f);
        else if (name == "voffset")
            rise = ems;
        else if (name == "mspace")
            monospace = ems;
        else
            return false;
        return true;
    }

    float fontSize;
    float size = 1;
    float rise = 0;
    // Adds up over successive tags, then goes to the next character alone.
    float space = 0;
    float monospace = 0;
    bool superscript = false;
};

} // namespace

StyledText plainText(std::string_view text) {
    StyledText styled;
    for (const char32_t code : utf8::decode(text))
        styled.push_back({code});
    return styled;
}

StyledText parseMarkup(std::string_view markup, float fontSize) {
    return Parser(fontSize).parse(utf8::decode(markup));
}

std::string withoutStyle(const StyledText& text) {
    std::u32string characters;
    for (const StyledChar& each : text)
        characters += each.code;
    return utf8::encode(characters);
}

} // namespace zentiq::engine
