/*
 * Checks the built-in block palettes as plain data, then the theme manager that chooses among
 * them. The palette tests read freshly built themes and need no running game, while the `Themes`
 * tests go through preferences, events and a restart. Block looks are addressed by exponent
 * throughout, and `entry` turns that into a list position.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/ui/themes/palette.h"
#include "app/ui/themes/theme_manager.h"
#include "app/utillites.h"
#include "support/game_test.h"

namespace zentiq {
namespace {

constexpr Color light = Color::bytes(240, 240, 240);
constexpr Color dark = Color::bytes(64, 64, 64);

// Exponents count from 1 and the list from 0, so exponent 608 is read at index 607. An exponent of
// 0 wraps to a huge index, which `at` answers with an exception.
const BlockTheme& entry(const Theme& theme, int exp) {
    return theme.blockThemes.at(static_cast<size_t>(exp - 1));
}

// Straight-line distance over red, green and blue; alpha is left out.
float difference(Color a, Color b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

TEST(Palette, KnownBlocks) {
    const std::vector<Theme> all = palette::builtInThemes().themes;
    ASSERT_EQ(all.size(), 5u);

    struct Case {
        // A position in the built-in list, not a `themeId`.
        size_t theme;
        int exp;
        Color background;
        Color text;
    };
    for (const Case& c :
         {Case{0, 1, Color::bytes(37, 155, 209), light}, Case{0, 8, Color::bytes(85, 213, 178), dark},
          Case{0, 59, Color::bytes(249, 150, 141), dark}, Case{0, 607, Color::bytes(0, 120, 141), light},
          Case{3, 1, Color::bytes(170, 215, 196), dark}, Case{4, 608, Color::bytes(249, 69, 101), white}}) {
        EXPECT_EQ(entry(all[c.theme], c.exp).bgColor, c.background) << c.exp;
        EXPECT_EQ(entry(all[c.theme], c.exp).textColor, c.text) << c.exp;
    }
    EXPECT_EQ(all[0].boardBorderColor, Color::bytes(74, 61, 106, 120));

    const Theme& classic = all[1];
    EXPECT_EQ(entry(classic, 19).overlay1SpriteId, -1);
    EXPECT_EQ(entry(classic, 20).overlay1Color, Color::bytes(189, 26, 83));
    EXPECT_EQ(entry(classic, 29).overlay2SpriteId, -1);
    EXPECT_EQ(entry(classic, 30).overlay2SpriteId, 3);
    // One cycle of 17 apart: 60 - 17 = 43.
    EXPECT_EQ(entry(classic, 60), entry(classic, 43));
}

TEST(Palette, AboveTheFirstBlocksSeventeenLooksRepeatUpToInfinity) {
    for (const Theme& theme : palette::builtInThemes().themes) {
        // The last exponent with a look of its own. With 59, the first comparison is 60 against
        // 43; the default theme starts one earlier, with 59 against 42. Infinity is left out of
        // the loop because it has its own colours, checked below.
        const int cycleEnd = theme.themeId == ThemeManager::defaultThemeId ? 58 : 59;
        for (int exp = cycleEnd + 1; exp < Constants::infinityExp; ++exp)
            ASSERT_EQ(entry(theme, exp), entry(theme, exp - 17)) << theme.themeName << ": " << exp;
        EXPECT_EQ(entry(theme, Constants::infinityExp).bgColor, Color::bytes(249, 69, 101)) << theme.themeName;
        EXPECT_EQ(entry(theme, Constants::infinityExp).textColor, white) << theme.themeName;
    }
}

// Each block is compared with the five above it, cut off at 607: block 605 meets just 606 and 607.
TEST(Palette, BlocksThatShareABoardAreEasyToTellApart) {
    for (const Theme& theme : palette::builtInThemes().themes)
        for (int exp = 1; exp < 607; ++exp)
            for (int other = exp + 1; other <= std::min(exp + 5, 607); ++other)
                ASSERT_GT(difference(entry(theme, exp).bgColor, entry(theme, other).bgColor), 0.15f)
                    << theme.themeName << ": " << exp << " and " << other;
}

using Themes = GameTest;

TEST_F(Themes, ChoosingAThemeClearsTheWallpaperAndLasts) {
    app().appStartUp({});
    int changes = 0;
    EventBusManager::subscribe(EvtType::ThemeChange, {&owner, [&] { ++changes; }});
    // Taken before the theme changes, for comparison after the restart.
    const Sprite darkCounter = themes().getTopBGSprite();

    themes().OnWallpaperChanged(2);
    EXPECT_EQ(themes().getGameWallpaper(), ThemeManager::wallpaperSprites()[2]);
    themes().OnThemeChanged(704);
    // One change for the wallpaper and one for the theme. Clearing the wallpaper along with the
    // theme adds no third, and logs no wallpaper event either.
    EXPECT_EQ(changes, 2);
    wait(1);
    EXPECT_FALSE(events("Wallpaper_2").empty());
    EXPECT_FALSE(events("Theme_704").empty());
    EXPECT_TRUE(events("Wallpaper_-1").empty());

    restart();
    EXPECT_EQ(themes().CurrentTheme().themeName, "CLOUD 9");
    EXPECT_FALSE(themes().getGameWallpaper());
    EXPECT_NE(themes().getTopBGSprite(), darkCounter);
}

TEST_F(Themes, UnknownChoicesFallBack) {
    const BlockTheme builtIn = themes().GetBlockTheme(61);
    prefs().setInt("WallpaperId", 6);
    EXPECT_FALSE(themes().getGameWallpaper());

    prefs().setInt("themeId", 700);
    Utillites::loadSettings();
    EXPECT_EQ(themes().GetBlockTheme(1).bgColor, Color::bytes(0, 130, 182));
    EXPECT_EQ(themes().GetBlockTheme(61), builtIn) << "the fall-back theme ends at 60";

    // Nothing writes `themeId` between the two loads, yet the second brings back the default
    // colours, so the fall-back lasts for a single load.
    Utillites::loadSettings();
    EXPECT_EQ(themes().GetBlockTheme(1).bgColor, Color::bytes(37, 155, 209));
}

TEST_F(Themes, AFaultyListLeavesOnlyTheFallBackTheme) {
    for (const char* text : {"", "{}", R"({"themes": [{"themeId": 701, "gameBgColor": "red"}]})"}) {
        // A manager of its own, so the broken lists do not touch the one behind `themes()`.
        ThemeManager manager(palette::parse(text));
        manager.LoadTheme();
        EXPECT_EQ(manager.GameColorThemes().themes.size(), 1u);
        EXPECT_EQ(manager.CurrentTheme().gameBgColor, Color::bytes(22, 22, 22));
        // The fall-back theme ends far below 608, but a look for that block must still be found.
        EXPECT_EQ(manager.GetBlockTheme(608).textColor, light);
    }
}

} // namespace
} // namespace zentiq
