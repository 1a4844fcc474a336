/*
 * Builds the game scene and wires it together in the order of its dependencies: the board, the
 * rules on it, the HUD, then the tutorial and power-up overlays that need them. The core is made
 * early and gets pointers to its partners once they exist. Play begins later, in `onStart`.
 */
#include "game_screen/game_scene.h"

#include "app/event_bus.h"
#include "app/screens/screens_manager.h"
#include "app/ui/themes/theme_manager.h"
#include "core/board_view.h"
#include "engine/widgets/builders.h"
#include "game_screen/double_up_offer/block_double_up_controller.h"
#include "game_screen/effects/score_text_anim_controller.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "game_screen/powerups/power_up_block_2x.h"
#include "game_screen/powerups/power_up_bomb.h"
#include "game_screen/powerups/power_up_destroy.h"
#include "game_screen/powerups/power_up_swap.h"
#include "game_screen/tutorial/tutorial_manager.h"

namespace zentiq {

GameScene::GameScene() {
    add(ui::panel({}).fill().as(background), ui::image().fill().fit(Image::Fit::Cover).as(wallpaper),
        ui::make<BoardView>().as(board));
    // The core takes the board by reference, and `board` is null until the `add` above has filled
    // it; hence the optional member.
    core.emplace(*board);
    hud = &make<GameUIManager>(*board);
    auto& tutorial = make<TutorialManager>(*core, Callback<>{hud, &GameUIManager::onTutorialFinished});
    board->effectsLayer().make<BlockDoubleUpController>();
    make<ScoreTextAnimController>();
    auto& destroy = make<PowerUpDestroy>(*board);
    auto& swap = make<PowerUpSwap>(*board);
    auto& bomb = make<PowerUpBomb>(*board);
    auto& block2x = make<PowerUpBlock2x>(*board);
    // Needs the HUD's view, so the HUD has to be made before this loop.
    for (PowerUpFrame* overlay : std::initializer_list<PowerUpFrame*>{&destroy, &swap, &bomb, &block2x})
        overlay->coverWhileOpen({hud->view().topBar, hud->view().dock});
    // Has to precede `onStart`, where the core begins to work with these objects.
    core->connect({.hud = hud,
                   .tutorialManager = &tutorial,
                   .powerUpDestroy = &destroy,
                   .powerUpSwap = &swap,
                   .powerUpBomb = &bomb,
                   .powerUpBlock2x = &block2x});
    auto& screens = make<ScreensManager>();
    screens.onSceneCovered.connect({board, &BoardView::holdStars});
    screens.onSceneCovered.connect({hud->view().alertOutline, &BoardAlert::holdStill});

    // The subscription below reports only later changes, so the current theme is applied by hand.
    ApplyTheme();
    EventBusManager::subscribe(EvtType::ThemeChange, {this, &GameScene::ApplyTheme});
}

void GameScene::onStart() {
    hud->startScene();
    core->startScene();
}

void GameScene::ApplyTheme() {
    const auto picture = themes().getGameWallpaper();
    // Without a picture an empty sprite replaces the old one, and the plain colour takes over:
    // exactly one of the two backgrounds is active.
    wallpaper->setSprite(picture.value_or(Sprite{}));
    wallpaper->setActive(picture.has_value());
    background->setColor(themes().CurrentTheme().gameBgColor);
    background->setActive(!picture);
}

} // namespace zentiq
