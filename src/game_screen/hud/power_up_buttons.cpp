/*
 * Takes a power-up from its price to its charge. The costs are worked out for an exponent and kept
 * per type; a tap compares the kept cost with the player's stars and either opens the shop or
 * passes the type to the game core. The price agreed at the opening waits in priceWhenOpened until
 * chargeFor hands it on.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "core/game_core.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {
namespace {

void startOnBoard(int powerUpType) {
    switch (powerUpType) {
    case PowerUpTypes::HAMMER: return gameCore().onPowerUpDestroyClick();
    case PowerUpTypes::SWAP: return gameCore().onPowerUpSwapClick();
    case PowerUpTypes::SHUFFLE: return gameCore().onPowerUpShuffleClick();
    case PowerUpTypes::BOMB: return gameCore().onPowerUpBombClick();
    case PowerUpTypes::BLOCK_2X: return gameCore().onPowerUpBlock2xClick();
    }
}

} // namespace

void GameUIManager::updatePowerUpCosts(int exp) {
    for (const auto& powerUp : PowerUpDock::powerUps) {
        // The kept cost and the price on the dock change together, so a tap is checked against the
        // figure that the button shows.
        const int cost = powerUpCosts[powerUp.type] = app().getPowerUpCost(exp, powerUp.type);
        view().dock->setPrice(powerUp.type, cost);
    }
}

void GameUIManager::showPowerUpButtons() {
    for (const auto& powerUp : PowerUpDock::powerUps)
        if (app().isPowerupFeatureAvailable(powerUp.type))
            view().dock->reveal(powerUp.type);
}

void GameUIManager::onBtnPowerUp(int powerUpType) {
    savePlayerProgress(false);
    const int price = powerUpCosts.at(powerUpType);
    if (profile().stars < price) {
        playClick();
        return showShop();
    }
    sounds().playPowerupClickSfx();
    // A cascade may raise the prices while the overlay is open; the player agreed to this one.
    if (!gameCore().isPowerUpActive())
        priceWhenOpened = price;
    // This is also reached while a power-up is active, and then priceWhenOpened still holds the
    // earlier price.
    startOnBoard(powerUpType);
}

void GameUIManager::chargeFor(int powerUpType) {
    DailyQuestManager::instance().updateDailyQuestData(DailyQuestTypes::powerups, 1);
    // std::exchange resets both fields as it reads them, so a price or flag can't leak into the
    // next charge.
    app().PowerUpUsed(std::exchange(priceWhenOpened, 0), powerUpType, std::exchange(puOnEnd, false));
    initUserProgress();
}

} // namespace zentiq
