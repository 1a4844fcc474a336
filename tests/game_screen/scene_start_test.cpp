#include "app/scene_names.h"
#include "engine/draw/capture.h"
#include "game_screen/hud/hud_test.h"
#include "game_screen/hud/pieces/menu_strip.h"
#include "online/ads/ads_manager.h"

namespace zentiq {
namespace {

using SceneStart = HudTest;

constexpr float pixelsPerUnit = 0.5f;
constexpr double hour = 3600;
/// The strip's buttons share its width evenly.
constexpr float stripButtons = 7;

Color pixelAt(Vec2 point) {
    const Bitmap picture = captureCanvas(Rect::around(point, {2, 2}), pixelsPerUnit);
    const uint8_t* pixel = picture.pixels.data();
    return Color::bytes(pixel[0], pixel[1], pixel[2]);
}

/// Between the first button of the strip and its last, which differ in colour: both lie below any dialog.
float stripContrast() {
    const Rect strip = GameUIManager::instance().view().bottomStrip->worldRect();
    const float step = strip.size().x / stripButtons;
    const float y = strip.centre().y;
    const auto [one, other] = std::pair{pixelAt({strip.min.x + step / 2, y}), pixelAt({strip.max.x - step / 2, y})};
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

// A popup that opens with the game lies over the scene, not over the plain cover that fades in from Home: the
// popup's scrim darkened that cover to black, and the scene came only as the cover went.
TEST_F(SceneStart, APopUpThatOpensWithTheGameLiesOverTheScene) {
    struct Case {
        const char* popUp;
        std::function<void()> beforeHome;
        std::function<void()> atHome;
    };
    const Case cases[] = {
        {"AdsPopup", [] {}, [this] { skip(hour); }},
        {"DailyRewardManager", [] {},
         [this] {
             skip(7 * hour);
             ads().checkForRV();
             waitUntil([] { return ads().isRewardedVideoAvailable(); });
         }},
        {"PowerUpDestroyDialog",
         [] {
             gameCore().saveGame(false);
             blockSavedBoard();
         },
         [] {}},
    };
    for (const auto& [popUp, beforeHome, atHome] : cases) {
        SCOPED_TRACE(popUp);
        startInGame();
        beforeHome();
        stage().loadScene(SceneNames::home);
        wait(2);
        atHome();
        tap("OnBtnPlayClick");
        waitUntil([&] { return !screens().empty(); });
        wait(0.15);
        ASSERT_THAT(screens(), testing::ElementsAre(popUp));
        const float early = stripContrast();
        wait(2);
        const float settled = stripContrast();
        EXPECT_GT(settled, 0.1f);
        EXPECT_GT(early, 0.8f * settled) << "the scene is hidden";
        reinstall();
    }
}

} // namespace
} // namespace zentiq
