/*
 * Builds three small widgets directly in the home scene and checks what they show as time passes,
 * the pointer moves or their text changes. None of them needs a running game, only a scene to hold
 * it.
 */
#include "engine/scene/stage.h"
#include "game_screen/widgets/free_noti_animation.h"
#include "game_screen/widgets/noti_sprite_changer.h"
#include "game_screen/widgets/view_solution_manager.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using HudWidgets = PlayTest;

TEST_F(HudWidgets, FreeTagSwingsOnlyWhileAVideoCanBeShown) {
    startAtHome();
    auto& badge = stage().scene()->make<FreeNotiAnimation>();
    const Node& tag = *badge.children().front();
    EXPECT_TRUE(badge.checkVideoAdAndShowFree());
    wait(0.7);
    EXPECT_TRUE(badge.checkVideoAdAndShowFree());
    wait(0.7);
    // The swing reaches 15 degrees 1.4 s after the first check. Had the second check restarted it,
    // the tag would be only 0.7 s into its swing here.
    EXPECT_NEAR(tag.rotation(), 15, 0.5) << "the second check does not start it again";
    wait(1.4);
    EXPECT_NEAR(tag.rotation(), -15, 1);

    setOnline(false);
    EXPECT_FALSE(badge.checkVideoAdAndShowFree());
    wait(1);
    EXPECT_EQ(tag.rotation(), 0);
    EXPECT_EQ(tag.position(), Vec2{});
}

TEST_F(HudWidgets, PeekButtonPutsItsOwnDialogBackOnRelease) {
    startAtHome();
    auto& dimming = stage().scene()->make<Node>();
    auto& dialog = stage().scene()->make<Node>();
    auto& peek = dialog.make<ViewSolutionManager>();
    peek.backgroundImage = &dimming;
    peek.dialog = &dialog;
    // Neither 0.8 nor {0, 40} is a plain default, so a release that merely reset the nodes would
    // fail the checks below.
    dimming.setAlpha(0.8f);
    dialog.setPosition({0, 40});

    driver().pointerDown(peek.worldPosition());
    wait(0.5);
    EXPECT_FALSE(peek.onScreen());
    EXPECT_EQ(dimming.alpha(), 0);
    // The button has left the screen along with its dialog by now, and must still receive the
    // release.
    driver().pointerUp();
    EXPECT_EQ(dialog.position(), (Vec2{0, 40}));
    EXPECT_EQ(dimming.alpha(), 0.8f);
}

TEST_F(HudWidgets, CounterBadgeWidensByCharactersNotBytes) {
    startAtHome();
    auto& badge = stage().scene()->make<NotiSpriteChanger>();
    std::map<int, float> widths;
    for (const auto& [text, characters] :
         {std::pair{"", 2}, {"9", 2}, {"99", 2}, {"∞∞", 2}, {"999", 3}, {"组合x", 3}, {"9999", 4}, {"99999", 4}}) {
        SCOPED_TRACE(text);
        badge.updateText(text);
        // emplace keeps the first width seen for a character count, so later texts with that count
        // are compared with it. "∞∞" takes six bytes in UTF-8 but counts as two characters, and
        // "99999" is held at the width for four.
        const auto known = widths.emplace(characters, badge.size().x).first;
        EXPECT_EQ(badge.size().x, known->second);
    }
    EXPECT_LT(widths[2], widths[3]);
    EXPECT_LT(widths[3], widths[4]);
}

} // namespace
} // namespace zentiq
