/*
 * Flies a string of diamonds along curves from a reward's picture to a counter, which counts up as
 * they land. open launches them all at once with staggered delays, and the sixth landing calls the
 * opener's onPop and closes the screen. When the source or the destination is gone, or nothing
 * would land, open goes straight to that same end, so the opener still gets its call.
 */
#include "app/globals.h"
#include "app/screens/screen.h"
#include "engine/audio/audio_source.h"
#include "rewards/fly_in/count_up.h"
#include "rewards/fly_in/diamonds_anim_screen_data.h"

namespace zentiq {
namespace {

constexpr int shownDiamonds = 7;
/// The screen closes when this many have landed, with one more still in the air.
constexpr int diamondCount = 6;
constexpr float diamondSide = 128;
constexpr Vec2 waitingOffset{35, 0};
constexpr double flightSeconds = 0.5;
// About 0.083 seconds, so the seventh diamond sets off just as the first lands.
constexpr double startGap = flightSeconds / diamondCount;

/// `side` is 1, or -1 for the curve whose bends are mirrored.
Bezier flightPath(Vec2 from, Vec2 to, float side) {
    return {from, {side * to.x / 2, from.y / 2}, {side * from.x, from.y}, to};
}

float scaleToMatch(const Node& picture) {
    // A picture 64 wide gives 0.5, which makes a diamond appear as wide as the picture.
    return picture.worldRect().size().x / diamondSide;
}

/// A string of diamonds that swoop from a reward's picture to a counter.
class DiamondsAnimScreen : public Screen<DiamondsAnimScreenData> {
private:
    void open() override {
        count = {data.targetText, data.coinsAdded, data.isCredited};
        if (!data.source || !data.destination || count.isEmpty())
            return pop();
        showAtOnce();
        if (globals().gameSettings.sounds)
            collectSound.play();
        for (int index = 0; index < shownDiamonds; ++index)
            launch(index);
    }

    void launch(int index) {
        const Vec2 from = data.source->worldPosition();
        // Diamonds 0, 1, 3 and 5 take one curve, and 2, 4 and 6 the mirrored one.
        const float side = index > 0 && index % 2 == 0 ? -1 : 1;
        Node& diamond = adopt(ui::image(art::diamond).size(diamondSide).scale(scaleToMatch(*data.source)));
        // Waits a little to the side of the source until its delay has passed.
        diamond.setWorldPosition(from + waitingOffset);
        diamond.tween()
            .delay(index * startGap)
            .moveAlong(flightPath(from, data.destination->worldPosition(), side), flightSeconds)
            .scale(scaleToMatch(*data.destination), flightSeconds)
            .ease(ease::inOutElastic)
            .then([this, &diamond, index] {
                count.step();
                diamond.setActive(false);
                if (index == diamondCount - 1)
                    pop();
            });
    }

    void pop() {
        data.onPop();
        close();
    }

    CountUp count;
    AudioSource collectSound{"collect"};
};

const bool registered = registerScreen<DiamondsAnimScreen>(
    {.type = ScreenType::DiamondsAnimScreen, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace
} // namespace zentiq
