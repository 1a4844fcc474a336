/*
 * Keeps the play-time clock and runs the ad breaks that hang on it. A loop adds up unpaused time
 * and regularly asks whether a break is due; an offer saves the game, opens the break's screen and
 * pays the reward after it. A scene that has been up for long is also reloaded from here.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/navigation.h"
#include "engine/scene/stage.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "online/ads/ad_break_screen_data.h"
#include "online/ads/ads_manager.h"
#include "rewards/ledger/ledger.h"

namespace zentiq {
namespace {

constexpr double playTimeStep = 2;
constexpr double secondsBetweenDecisions = 15;
constexpr double breakDelay = 0.5;
constexpr double rewardDelay = 0.3;
constexpr double minutesUntilReload = 14;

} // namespace

Routine GameUIManager::countPlayTime() {
    while (true) {
        co_await seconds(playTimeStep);
        // `lastTime` goes stale during a pause, but `gameResume` sets it anew, so the pause is not
        // counted as play.
        if (isPaused)
            continue;
        // The player may have put the clock back.
        const double elapsed = std::max((now() - lastTime).totalSeconds(), 0.0);
        lastTime = now();
        playTimeCounter += elapsed;
        adBreakTimeCounter += elapsed;
        // With steps of about 2 s the limit of 15 is first met at the eighth, some 16 s in.
        if (adBreakTimeCounter >= secondsBetweenDecisions) {
            adBreakTimeCounter = 0;
            doShowAdbreak = ads().doShowIntersialForGame(AdPlacements::OnAdBreak);
        }
    }
}

void GameUIManager::gameResume() {
    isPaused = false;
    restartAdBreakClock();
}

void GameUIManager::restartAdBreakClock() {
    doShowAdbreak = false;
    adBreakTimeCounter = 0;
    lastTime = now();
}

int GameUIManager::adBreakSeconds() const {
    // Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(adBreakTimeCounter));
}

void GameUIManager::offerAdBreak() {
    // Comes before the check, so that a refusal starts a fresh wait as well.
    restartAdBreakClock();
    if (!ads().doShowIntersialForGame(AdPlacements::OnAdBreak))
        return;
    savePlayerProgress(false);
    after(breakDelay, [this] {
        pushScreen(ScreenType::AdBreakScreen,
                   AdBreakScreenData{.showInterstial = {this, &GameUIManager::showIntersialInGamePlay},
                                     .onPop = {this, &GameUIManager::showAdbreakRewardAnim}});
    });
}

void GameUIManager::showIntersialInGamePlay() {
    // Time has passed on the break's screen since the offer, so the clock starts over once more.
    restartAdBreakClock();
    ads().showInterstitial(AdPlacements::OnAdBreak);
}

void GameUIManager::showAdbreakRewardAnim() {
    // The task is kept so that a scene reload can pay the reward early.
    pendingAdbreakReward = after(rewardDelay, [this] { startAdbreakRewardAnim(); });
}

void GameUIManager::startAdbreakRewardAnim() {
    // The animation shows the amount that the ledger returns, not the configured one, and is
    // skipped when that is zero or less.
    if (const auto landed = static_cast<int>(ledger::post(globals().adbreakRewardQty)); landed > 0)
        view().diamondBonus->playAdBreakReward(landed);
}

// A long stay in one scene is ended at an ad break, where the player does not notice it.
void GameUIManager::checkAndReloadScene() {
    if (globals().blockInterstitialAds ||
        now() <= uiGlobals().sceneLoadTime + TimeSpan::fromMinutes(minutesUntilReload))
        return;
    // The break's diamonds would go with the scene, and so would any move made since it was announced.
    if (pendingAdbreakReward.running()) {
        // Cancelled before the direct call, so that the reward is posted once.
        pendingAdbreakReward.cancel();
        startAdbreakRewardAnim();
    }
    savePlayerProgress(false);

    uiGlobals().gameStartSoundMuted = true;
    globals().nextScene = stage().sceneName();
    app().logAnalyticsEvents("SceneReload", true);
    stage().loadScene(SceneNames::empty);
}

} // namespace zentiq
