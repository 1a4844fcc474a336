/*
 * Shows the next goal and a pulsing invitation to tap, and leaves with the text growing as
 * everything fades. show() undoes all that dismiss() changes, so the same screen can be used
 * again.
 */
#include "game_screen/hud/pieces/start_screen.h"

#include "app/ui/kit/pieces.h"
#include "game_screen/blocks/block_dummy.h"

namespace zentiq {
namespace {

constexpr float blockSide = 280;
constexpr float blockAlpha = 0.8f;
constexpr double fadeInSeconds = 0.53;
constexpr float pulseScale = 1.1f;
constexpr double pulseSeconds = 0.3;
constexpr float exitScale = 4;
constexpr double exitSeconds = 0.33;

} // namespace

StartScreen::StartScreen(std::function<void()> onTap) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .flow = Flow::Column, .gap = Gap::huge};
    setHandler("onStartScreenTap", std::move(onTap));
    add(ui::panel({.color = palette::scrim}).floating().fill(),
        ui::column(Gap::large)
            .as(goal)
            .with(ui::label("NEXT GOAL", style::title.colored(palette::gold)),
                  ui::make<BlockDummy>().as(StartScreenBlock).size(blockSide).alpha(blockAlpha)),
        ui::label("TAP TO PLAY", style::title).as(StartScreenText));
    setActive(false);
}

void StartScreen::show(int goalExp) {
    // A dismissal still fading would otherwise switch the screen off after it has been shown
    // again.
    cancelTweens();
    setAlpha(1);
    setActive(true);
    // Zero or less means that there is no goal to show.
    goal->setActive(goalExp > 0);
    if (goalExp > 0)
        StartScreenBlock->Set(goalExp);

    StartScreenText->cancelTweens();
    StartScreenText->setAlpha(0);
    StartScreenText->setScale(1);
    StartScreenText->tween().alpha(1, fadeInSeconds);
    // A tween of its own, because it loops until cancelled while the fade-in ends after 0.53 s.
    StartScreenText->tween().scale(pulseScale, pulseSeconds).ease(ease::outQuad).pingPong().loop();
}

void StartScreen::dismiss() {
    // The endless pulse has to stop first, or it would compete with the exit for the text's scale.
    StartScreenText->cancelTweens();
    StartScreenText->tween().alpha(0, exitSeconds).scale(exitScale, exitSeconds);
    tween().alpha(0, exitSeconds).then([this] { setActive(false); });
}

} // namespace zentiq
