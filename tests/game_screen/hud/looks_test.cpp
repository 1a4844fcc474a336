/*
 * Judges the HUD by its pixels: parts of the canvas are captured with a label or bar hidden, and
 * the colours found there are compared with what is drawn on top. One test shows that the bottom
 * strip blends into the ground, the other that coin, crown and score figures keep enough contrast.
 * Both change theme and wallpaper in the running game through wear.
 */
#include "app/ui/art.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/draw/capture.h"
#include "game_screen/hud/hud_test.h"

#include <cmath>

namespace zentiq {
namespace {

using HudLooks = HudTest;

// One below the first wallpaper index, so a loop can start here and run on through the real ones.
constexpr int noWallpaper = -1;
constexpr float pixelsPerUnit = 0.5f;

Color pixelAt(Vec2 point) {
    // Two units at half a pixel per unit make one pixel, whose first three bytes are red, green
    // and blue.
    const Bitmap picture = captureCanvas(Rect::around(point, {2, 2}), pixelsPerUnit);
    const uint8_t* pixel = picture.pixels.data();
    return Color::bytes(pixel[0], pixel[1], pixel[2]);
}

// Relative luminance and contrast ratio as accessibility guidelines define them.
double luminance(Color color) {
    // Undoes the sRGB curve for a channel between 0 and 1, as the weights below apply to linear
    // light only.
    const auto linear = [](double part) {
        return part <= 0.04045 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrast(Color one, Color other) {
    // The order of the arguments does not matter: black and white give 1.05 / 0.05 = 21 either
    // way, and equal colours give 1. With a braced list minmax returns values, so nothing refers
    // to the temporaries afterwards.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

/// The least contrast between the label's ink and any pixel behind its text. An outline is the ground it lies on.
double leastContrast(Label& label) {
    const Rect box = label.worldTransform().bounds(label.textRect());
    // The label is hidden so that the capture holds only what lies behind it. It is put back to
    // full alpha, not to an earlier value, so it must be opaque when passed in.
    label.setAlpha(0);
    const Bitmap ground = captureCanvas(box, pixelsPerUnit);
    label.setAlpha(1);
    const TextStyle& style = label.style();
    double least = std::numeric_limits<double>::infinity();
    // Four bytes make a pixel, and the fourth is not used.
    for (size_t i = 0; i + 3 < ground.pixels.size(); i += 4) {
        Color behind = Color::bytes(ground.pixels[i], ground.pixels[i + 1], ground.pixels[i + 2]);
        if (style.outline > 0)
            behind = mix(behind, style.edgeColor.withAlpha(1), style.edgeColor.a);
        least = std::min(least, contrast(label.color(), behind));
    }
    return least;
}

void wear(int themeId, int wallpaper) {
    themes().OnThemeChanged(themeId);
    themes().OnWallpaperChanged(wallpaper);
}

constexpr int themeIds[] = {701, 702, 703, 704, 705};

// Without a wallpaper the bars take the theme's ground; over one they let it show whole.
TEST_F(HudLooks, BarsLieOnTheScreensOwnGround) {
    startInGame();
    Node& strip = *view().bottomStrip;
    const Rect shelf = strip.worldRect();
    // Six units in from the strip's left edge, at half its height, where no button covers it.
    const Vec2 besideTheButtons{shelf.min.x + 6, shelf.centre().y};
    for (const int themeId : themeIds) {
        for (const int wallpaper : {noWallpaper, 0}) {
            SCOPED_TRACE(fmt::format("theme {}, wallpaper {}", themeId, wallpaper));
            wear(themeId, wallpaper);
            const Color onShelf = pixelAt(besideTheButtons);
            // The same point is read again without the strip, and the two may differ by two steps
            // of 255 per channel.
            strip.setAlpha(0);
            const Color ground = pixelAt(besideTheButtons);
            strip.setAlpha(1);
            for (const auto& [shown, expected] :
                 {std::pair{onShelf.r, ground.r}, {onShelf.g, ground.g}, {onShelf.b, ground.b}})
                EXPECT_NEAR(shown, expected, 2.0f / 255);
        }
    }
}

// Large figures may have 3:1; the others need 4.5:1.
TEST_F(HudLooks, FiguresStandOutOnEveryThemeAndWallpaper) {
    for (const auto display : {platform::DisplaySize{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
        options.displaySize = display;
        reinstall();
        startInGame();
        profile().stars = 123456;
        profile().score = profile().maxScore = AbbreviationUtility::ScoreBigIntToString(1234567);
        hud().initUserProgress();
        TopBar& bar = *view().topBar;
        const std::pair<Label*, double> figures[] = {{bar.coinText, 4.5}, {bar.crownText, 4.5}, {bar.scoreText, 3}};
        for (const int themeId : themeIds) {
            // ssize is signed; compared with an unsigned size, the starting -1 would turn into a
            // huge number and the loop would never run.
            for (int wallpaper = noWallpaper; wallpaper < std::ssize(art::wallpapers); ++wallpaper) {
                wear(themeId, wallpaper);
                for (const auto& [figure, least] : figures)
                    EXPECT_GE(leastContrast(*figure), least)
                        << fmt::format("{} on {}x{}, theme {}, wallpaper {}", figure->text(), display.width,
                                       display.height, themeId, wallpaper);
            }
        }
    }
}

} // namespace
} // namespace zentiq
