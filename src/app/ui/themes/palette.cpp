/*
 * Turns the JSON text of the themes into Theme values, and builds one plain theme in code for when
 * no such text can be used. parse hands each entry to toTheme, toBlocks expands the short block
 * lists into one entry per exponent, and toColor reads the colours for both. The helpers report
 * bad input by throwing; parse catches it, logs it and gives back an empty result.
 */
#include "app/ui/themes/palette.h"

#include "app/common.h"
#include "app/constants.h"
#include "engine/base/assets.h"
#include "platform/parse.h"

#include <array>
#include <charconv>

namespace zentiq::palette {
namespace {

constexpr Color lightText = Color::bytes(240, 240, 240);
constexpr Color darkText = Color::bytes(64, 64, 64);
// Both overlay ids are positions in ThemeManager::blockSprites, so a change of order there must be
// repeated here.
constexpr int firstOverlaySprite = 2;
constexpr int secondOverlaySprite = 3;

// Ten hues times six shades give the 60 different blocks of the fall-back theme.
constexpr std::array fallbackHues{0x0082b6, 0xd9701e, 0xd14578, 0x3c9a40, 0x7f52d6,
                                  0xb08800, 0x0f9488, 0xd23b36, 0x4560e0, 0xb445bd};
constexpr std::array fallbackShades{0.0f, 0.25f, 0.05f, 0.3f, 0.1f, 0.35f};

Color toColor(const std::string& text) {
    if (text == "light")
        return lightText;
    if (text == "dark")
        return darkText;

    // Six digits mean an opaque colour: "0082b6" is read as "0082b6ff", whose alpha is 255 / 255 =
    // 1.
    const std::string digits = text.size() == 6 ? text + "ff" : text;
    const char* end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // Eight hex digits fit exactly into 32 bits. from_chars stops at the first character that is
    // no hex digit, so the pointer test refuses text such as "12x45678".
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        throw std::runtime_error("not a colour: " + text);
    return Color::hex(static_cast<int>(rgba >> 8)).withAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

BlockTheme toBlock(const Json& entry, const Json& theme) {
    // The order is background, text, first overlay, second overlay. With fewer than two words,
    // at() throws and parse gives up the whole text.
    const std::vector<std::string> colors = platform::split(entry.asString(), ' ');
    const bool hasOverlay1 = colors.size() > 2;
    const bool hasOverlay2 = colors.size() > 3;
    const std::string absent = theme["absentOverlayColor"].asString();
    return {.bgSpriteId = theme["bgSpriteId"].asInt(),
            .overlay1SpriteId = hasOverlay1 ? firstOverlaySprite : BlockTheme::noOverlay,
            .overlay2SpriteId = hasOverlay2 ? secondOverlaySprite : BlockTheme::noOverlay,
            .bgColor = toColor(colors.at(0)),
            .overlay1Color = toColor(hasOverlay1 ? colors[2] : absent),
            .overlay2Color = toColor(hasOverlay2 ? colors[3] : absent),
            .textColor = toColor(colors.at(1))};
}

std::vector<BlockTheme> toBlocks(const Json& theme) {
    const size_t cycleLength = theme["cycle"].items().size();
    // The fill loop below copies from one cycle length back; with a length of 0 it would read past
    // the end of the vector.
    if (cycleLength == 0)
        throw std::runtime_error("a theme has no cycle");

    std::vector<BlockTheme> blocks;
    blocks.reserve(Constants::infinityExp);
    for (const char* list : {"firstBlocks", "cycle"})
        for (const Json& entry : theme[list].items())
            blocks.push_back(toBlock(entry, theme));
    // With 2 first blocks and a cycle of 3, index 5 copies index 2, the start of the cycle, and
    // index 6 copies index 3.
    while (blocks.size() < Constants::infinityExp)
        blocks.push_back(blocks[blocks.size() - cycleLength]);
    // The loop has made the list long enough for this index, so the infinity block replaces
    // whatever the cycle left there.
    blocks[Constants::infinityExp - 1] = toBlock(theme["infinity"], theme);
    return blocks;
}

Theme toTheme(const Json& theme) {
    const auto color = [&](const char* key) { return toColor(theme[key].asString()); };
    return {.themeId = theme["themeId"].asInt(),
            .themeName = theme["themeName"].asString(),
            .gameBgColor = color("gameBgColor"),
            .dialogBgColor = color("dialogBgColor"),
            .boardColor = color("boardColor"),
            .boardBorderColor = color("boardBorderColor"),
            .laneBgColor = color("laneBgColor"),
            .laneHighlightAlpha = static_cast<float>(theme["laneHighlightAlpha"].asDouble()),
            .buttonBgColor = color("buttonBgColor"),
            .outlineColor = color("outlineColor"),
            .textColor = color("textColor"),
            .blockThemes = toBlocks(theme)};
}

} // namespace

// The try block spans the whole body, so themes that were already converted are dropped along with
// the faulty one.
ColorThemes parse(std::string_view json) try {
    const Json root = Json::parse(json).value();
    ColorThemes result;
    for (const Json& theme : root["themes"].items())
        result.themes.push_back(toTheme(theme));
    return result;
} catch (const std::exception& error) {
    log::error("The colour themes are faulty: {}", error.what());
    return {};
}

ColorThemes builtInThemes() {
    return parse(assets::read("themes.json"));
}

Theme fallbackTheme(int themeId) {
    Theme theme{.themeId = themeId,
                .themeName = "DEFAULT",
                .gameBgColor = Color::bytes(22, 22, 22),
                .dialogBgColor = Color::bytes(22, 22, 22),
                .boardColor = Color::bytes(29, 29, 29),
                .boardBorderColor = Color::bytes(44, 44, 44),
                .laneBgColor = Color::bytes(255, 255, 255, 30),
                .laneHighlightAlpha = 0.5f,
                .buttonBgColor = Color::bytes(29, 29, 29),
                .outlineColor = lightText,
                .textColor = lightText};
    // The hue changes fastest: exponents 1 to 10 run through all hues at shade 0, and exponent 13
    // gets the third hue at shade 0.25. Overlays stay at their default, none.
    for (const float shade : fallbackShades)
        for (const int hue : fallbackHues)
            theme.blockThemes.push_back({.bgColor = Color::hex(hue).darker(shade), .textColor = lightText});
    return theme;
}

} // namespace zentiq::palette
