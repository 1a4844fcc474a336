/*
 * Shows a translucent block at a landing spot, at once or after a short delay. Call set before
 * show, because set repaints the parts with the theme's own alpha.
 */
#include "game_screen/blocks/preview_block.h"

#include "app/ui/themes/theme_manager.h"

namespace zentiq {
namespace {

constexpr float ghostAlpha = 0.6f;
constexpr double fadeInDelay = 0.17;
constexpr double fadeInTime = 0.05;

} // namespace

void PreviewBlock::set(int exp) {
    setLook(exp, themes().GetBlockTheme(exp));
    showColors();
    showFigure();
}

void PreviewBlock::show(Vec2 worldPosition, bool isDrag) {
    cancelPartTweens();
    for (Node* part : shownParts()) {
        part->setColorAlpha(isDrag ? ghostAlpha : 0);
        if (!isDrag)
            part->tween().delay(fadeInDelay).colorAlpha(ghostAlpha, fadeInTime);
    }
    setActive(true);
    setWorldPosition(worldPosition);
}

void PreviewBlock::fadeout(double fadeoutTime) {
    cancelPartTweens();
    for (Node* part : shownParts())
        part->tween().colorAlpha(0, fadeoutTime);
    // The wait hangs on the figure, so the cancelPartTweens in a new show also drops this pending
    // hide.
    figure().tween().delay(fadeoutTime).then([this] { hide(); });
}

void PreviewBlock::hide() {
    cancelPartTweens();
    setActive(false);
}

} // namespace zentiq
