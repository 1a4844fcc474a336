/*
 * Pulses an image's opacity in an endless loop.
 */
#include "game_screen/widgets/power_up_popup_anim.h"

namespace zentiq {
namespace {

constexpr float scaleDown = 0.7f;
constexpr float minAlpha = 0;
constexpr float maxAlpha = 0.4f;
constexpr double scaleupTime = 0.7;
constexpr double scaleDownTime = 0.7;

} // namespace

PowerUpPopupAnim::PowerUpPopupAnim(Sprite popupImage) : Image(popupImage) {
    setActive(false);
}

void PowerUpPopupAnim::startAnim() {
    if (!sprite())
        return;
    // A restart drops the loop already running, so two never compete for the alpha. The scale
    // stays at 0.7 while the alpha goes from 0 to 0.4 and back.
    cancelTweens();
    setActive(true);
    setScale(scaleDown);
    setColorAlpha(minAlpha);
    tween().colorAlpha(maxAlpha, scaleupTime).then().colorAlpha(minAlpha, scaleDownTime).loop();
}

} // namespace zentiq
