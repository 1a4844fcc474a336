/*
 * Leads the player from a blocked board to a rescue or to the end of the game. `OnGameOver` goes
 * straight to the game over screen if a video can continue the game, and otherwise offers
 * power-ups. Choosing one resumes play through `onBtnPowerUp`; declining asks for confirmation,
 * where NO returns to `OnGameOver` and YES goes on to `showGameOver`. `gameCompleted` is set while
 * the end is pending and cleared when a power-up is chosen or the game over screen closes.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/ui/abbreviation.h"
#include "game_screen/game_end.h"
#include "game_screen/game_over/game_over_screen_data.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/powerups/power_up_destroy_dialog_data.h"

namespace zentiq {
namespace {

/// Null for anything that the offer does not hold.
const char* eventFor(int powerUpType) {
    switch (powerUpType) {
    case PowerUpTypes::HAMMER: return "OOM_Hammer";
    case PowerUpTypes::SWAP: return "OOM_Swap";
    case PowerUpTypes::SHUFFLE: return "OOM_Shuffle";
    case PowerUpTypes::BOMB: return "OOM_Bomb";
    default: return nullptr;
    }
}

} // namespace

void GameUIManager::OnGameOver() {
    // Leaves before the vibration and the dialogs, so these happen only when `onScenePopUpPop`
    // calls again.
    if (isScenePopUpOpen) {
        isGameOverWaiting = true;
        return;
    }
    if (globals().gameSettings.vibrate)
        platform::Haptics::instance().play(platform::HapticType::LightImpact);
    gameCompleted = true;
    if (canContinueWithVideo())
        return showGameOver();
    // Brings the prices in line with the profile's highest block before the power-ups are offered.
    updatePowerUpCosts(profile().exp);
    pushScreen(ScreenType::PowerUpDestroyDialog,
               PowerUpDestroyDialogData{profile().exp, {this, &GameUIManager::onPowerUpDestroyDialogPop}});
}

void GameUIManager::onPowerUpDestroyDialogPop(int powerUpType) {
    puOnEnd = true;
    const char* event = eventFor(powerUpType);
    // Whatever has no event counts as declining, `BLOCK_2X` included, so a power-up added to the
    // offer also needs a case in `eventFor`.
    if (!event)
        return confirmGivingUp();
    gameCompleted = false;
    app().logAnalyticsEvents(event, true);
    onBtnPowerUp(powerUpType);
}

void GameUIManager::confirmGivingUp() {
    // Serves both the YES button and `onPop`; only NO leads back to the offer.
    const Callback<> giveUp{this, &GameUIManager::showGameOver};
    pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
               ChoiceDialogSmallTwoBtnsData{.title = "ARE YOU SURE?",
                                            .message = "This will reset your current game and score to zero.",
                                            .buttonTexts = {"YES", "NO"},
                                            .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                                            .buttonCallbacks = {giveUp, {this, &GameUIManager::OnGameOver}},
                                            .onPop = giveUp});
}

void GameUIManager::showGameOver() {
    // Set here as well, so that the flag holds even when a caller comes in without passing through
    // `OnGameOver`.
    gameCompleted = true;
    pushScreen(ScreenType::GameOverScreen, GameOverScreenData{.playTime = adBreakSeconds(),
                                                              .score = AbbreviationUtility::parseScore(profile().score),
                                                              .onPop = {this, &GameUIManager::onGameOverPop}});
}

} // namespace zentiq
