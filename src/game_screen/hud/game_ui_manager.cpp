/*
 * Sets up the HUD and ties it to the app's events. The constructor builds the view and subscribes,
 * `startScene` then prepares a freshly loaded scene, and `initialization` makes the HUD ready for
 * play once a game begins. The ad-break clock and the start of a game work on the same object's
 * state.
 */
#include "game_screen/hud/game_ui_manager.h"

#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/features_types.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "game_screen/hud/hud_view.h"
#include "game_screen/tutorial/tutorial_state.h"
#include "platform/lifecycle.h"

namespace zentiq {
namespace {

constexpr float dragThreshold = 30;

// The device counts it in whole pixels.
void setDragThreshold() {
    // At a scale of 2.625, 30 units are 78.75 pixels; rounded to 79 and divided back, the
    // threshold is about 30.1 units.
    const float pixelsPerUnit = stage().scaleFactor();
    stage().input().setDragThreshold(std::nearbyint(pixelsPerUnit * dragThreshold) / pixelsPerUnit);
}

} // namespace

GameUIManager::GameUIManager(Node& board) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    // The view must exist before the lines below, which copy pointers out of its top bar.
    view_ = &make<HudView>(*this, board);
    coinImage = view().topBar->coinImage;
    coinText = view().topBar->coinText;
    updatePowerUpCosts(1);

    EventBusManager::subscribe(EvtType::VideoAdLoaded, {this, &GameUIManager::onVideoAdloaded});
    // Expiry shares the handler of a loaded video, as both change whether one can be offered.
    EventBusManager::subscribe(EvtType::VideoAdExpired, {this, &GameUIManager::onVideoAdloaded});
    EventBusManager::subscribe(EvtType::ReturnFromBG, {this, &GameUIManager::onReturnFromBG});
    EventBusManager::subscribe(EvtType::GoesToBGEarly, {this, &GameUIManager::checkAndReloadScene});
    app().onSignInFlowEnded.connect({this, &GameUIManager::onSignInFlowEnded});
    auto& lifecycle = platform::Lifecycle::instance();
    lifecycle.onPause.connect({this, &GameUIManager::gamePaused});
    lifecycle.onResume.connect({this, &GameUIManager::gameResume});
}

void GameUIManager::startScene() {
    // One reading of the clock serves both, so the scene's age and the play time start from the
    // same instant.
    uiGlobals().sceneLoadTime = lastTime = now();
    setDragThreshold();
    initUserProgress();
    mergeTextAnimStatus = app().isFeatureAvailable(FeaturesTypes::MergeTextAnim);
    mergeDaiamondAnimStatus = app().isFeatureAvailable(FeaturesTypes::MergeDiamondAnim);
    // Read once per scene; `showPowerUpDemo` uses the flag up.
    canShowHammerDemo = isHammerDemoDue();
    view().bottomStrip->setActive(isTutorialFinished());
    if (isTutorialFinished())
        checkAndShowPopUpsAndDR();
    app().tellSaveFailure();
    // Comes last, when the profile, strip and flags are already set.
    view().fadeIn();
}

void GameUIManager::applyScreenScale(float scale) {
    view().fitBoard(scale);
}

void GameUIManager::initialization() {
    // Several paths lead here, such as a new game and the tutorial's end; the check keeps a single
    // loop on the shared counters.
    if (!playTimeLoop.running())
        playTimeLoop = start(countPlayTime());
    initUserProgress();
    showPowerUpButtons();
    view().bottomStrip->setActive(isTutorialFinished());
    onVideoAdloaded();
}

void GameUIManager::initUserProgress() {
    view().topBar->showProfile();
    view().bottomStrip->setGiftWaiting(app().isDailyGiftsAvailable());
}

void GameUIManager::updateUserCoins() {
    view().topBar->showDiamonds();
}

void GameUIManager::savePlayerProgress(bool saveOnServer) {
    gameCore().saveGame(saveOnServer);
}

bool GameUIManager::isTutorialFinished() {
    // Compares by order, so any state numbered after `Phase1Finished` counts as finished too; the
    // order of the enum's values matters.
    return prefs().getInt(PrefKeys::TutorialState) >= static_cast<int>(TutorialState::Phase1Finished);
}

} // namespace zentiq
