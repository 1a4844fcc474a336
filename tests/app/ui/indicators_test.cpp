/*
 * Runs the small animated widgets on the stage's overlay and reads their alpha, scale and colour
 * at chosen moments. The waits are placed just before and just after a change is due, so altered
 * timings in the widgets show up here.
 */
#include "app/ui/kit/buttons.h"
#include "app/ui/kit/indicators.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

#include <algorithm>

namespace zentiq {
namespace {

class Indicators : public GameTest {
protected:
    // The overlay owns the widget, and the reference is good for as long as it stays there.
    template <class T, class... Args>
    T& place(Args&&... args) {
        return stage().overlay().make<T>(std::forward<Args>(args)...);
    }
};

std::vector<Node*> dotsOf(DotsLoaderController& loader) {
    std::vector<Node*> dots;
    for (const auto& child : loader.children())
        dots.push_back(child.get());
    return dots;
}

TEST_F(Indicators, DotsStartOneAfterAnotherOnceAndPulseUntilHidden) {
    auto& loader = place<DotsLoaderController>();
    const auto dots = dotsOf(loader);
    ASSERT_EQ(dots.size(), 3u);
    loader.showLoader();
    EXPECT_TRUE(loader.active());
    EXPECT_FLOAT_EQ(dots[0]->alpha(), 0.8f);
    wait(0.3);
    loader.showLoader();
    // 0.65 s have passed since the first call, just short of the third dot's 0.7 s. Had the second
    // call started the dots again, the first would be only 0.35 s into its pulse.
    wait(0.35);
    EXPECT_LT(dots[0]->scale().x, 0.5f) << "a second call must not start the dots again";
    EXPECT_FLOAT_EQ(dots[2]->scale().x, 1) << "the third waits 0.7 s";
    wait(0.1);
    EXPECT_LT(dots[2]->scale().x, 1);

    float least = 1;
    float most = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // A wait of zero still moves on by a frame, so the loop samples the alpha 180 times and
        // catches both ends of the pulse.
        wait(0);
        least = std::min(least, dots[1]->alpha());
        most = std::max(most, dots[1]->alpha());
    }
    EXPECT_NEAR(least, 0.2f, 0.03f);
    EXPECT_NEAR(most, 1, 0.03f);

    loader.hideLoader();
    EXPECT_FALSE(loader.active());
    const float stopped = dots[1]->scale().x;
    wait(0.5);
    EXPECT_FLOAT_EQ(dots[1]->scale().x, stopped);
    // Hiding a loader that is already hidden must do no harm to the next start.
    loader.hideLoader();
    loader.showLoader();
    EXPECT_FLOAT_EQ(dots[1]->scale().x, 1) << "shown again, the dots start from the beginning";
}

TEST_F(Indicators, ATimedToastFadesInStaysAndGoesAwayByItself) {
    auto& toast = place<Notification2>();
    toast.setPosition({300, 200});
    toast.show("Saved", 1.4);
    // The position set before is dropped: show() puts the toast in its own place.
    EXPECT_EQ(toast.position(), Vec2{});
    // The whole run takes 2.7 s, so the toast is still there at 2.55 s and gone at 2.8 s.
    wait(2.55);
    EXPECT_TRUE(toast.active());
    EXPECT_GT(toast.children().front()->color().a, 0);
    wait(0.25);
    EXPECT_FALSE(toast.active()) << "gone after 0.5 + 1.4 + 0.8 s";

    // Without a duration the toast stays until something else takes it away.
    toast.show("Stays");
    wait(10);
    EXPECT_TRUE(toast.active());
    EXPECT_FLOAT_EQ(toast.color().a, 1);
}

TEST_F(Indicators, ADisabledButtonDimsItsLabelAndIconWhateverTheyWereAndGreysItsFace) {
    auto& button = place<ExButton2>("Share", ButtonColor::Blue, Sprite::icon("share"));
    const Color face = button.label().color();
    // An alpha of 0.3 shows that disabling sets 0.5 outright and does not multiply, which would
    // give 0.15. Enabling then brings back the full colour, not the 0.3.
    button.label().setColorAlpha(0.3f);
    button.setInteractable(false);
    EXPECT_FLOAT_EQ(button.label().color().a, 0.5f);
    EXPECT_FLOAT_EQ(button.icon().color().a, 0.5f);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(dynamic_cast<Panel&>(button.content()).color(), colorOf(ButtonColor::Muted));
    button.setInteractable(true);
    EXPECT_EQ(button.label().color(), face);
    EXPECT_FLOAT_EQ(button.icon().color().a, 1);
    EXPECT_EQ(dynamic_cast<Panel&>(button.content()).color(), colorOf(ButtonColor::Blue));
}

} // namespace
} // namespace zentiq
