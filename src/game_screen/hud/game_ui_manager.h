#pragma once

#include "app/codes.h"
#include "app/records/rewards.h"
#include "app/ui/sound_controller.h"
#include "core/board_hud.h"
#include "engine/time/routine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include <map>
#include <set>

namespace zentiq {

class HudView;

/// The game screen's controller: it hears the board's reports, keeps the score and the prices, and opens every menu
/// and dialog of the scene. `HudView` is what it looks like.
class GameUIManager : public Node, public BoardHud, public GameProgress, public Instance<GameUIManager> {
public:
    using Instance<GameUIManager>::instance;
    using Instance<GameUIManager>::tryInstance;

    // Set-up and labels: game_ui_manager.cpp

    /// Add it in front of the board, which it puts between its bars.
    explicit GameUIManager(Node& board);

    /// Call it before the board's own start.
    void startScene();
    void applyScreenScale(float scale) override;
    /// Makes the HUD playable, once the board is ready.
    void initialization();
    /// Rewrites the diamonds, the score and the best score from the profile.
    void initUserProgress();
    void updateUserCoins() override;
    void savePlayerProgress(bool saveOnServer);

    HudView& view() const { return *view_; }
    /// The diamond counter, where rewards fly to.
    Image* coinImage = nullptr;
    Label* coinText = nullptr;

    // The beginning of play: game_start.cpp

    void onNewGameStart() override;
    void onSavedGameLoaded() override { initialization(); }
    /// The tutorial was skipped: play goes on with the board as it stands.
    void onTutorialFinished();
    void showStartScreen();
    void onStartScreenTap();
    void showPowerUpDemo();

    // Play time and the ad break: ad_break.cpp

    double takePlayTimeCounter() override { return std::exchange(playTimeCounter, 0); }
    void gamePaused() { isPaused = true; }
    void gameResume();
    void showIntersialInGamePlay();
    void showAdbreakRewardAnim();
    void checkAndReloadScene();

    /// Seconds of play not yet added to the stored total.
    double playTimeCounter = 0;
    /// Seconds of play since the last ad-break decision.
    double adBreakTimeCounter = 0;

    // Merges: merge_reports.cpp

    void updateUserProgress(const mpz_class& scoreAdded) override;
    void onMaxBlockExpUpdate(int maxExp) override;
    void OnMergeCompletion(int mergeCount, Rect lastBlockRect, int newExp) override;
    void updateAlertOutline(bool show) override;

    // New blocks: milestone_reports.cpp

    void OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, int nextGoalExp, int mergeCount,
                             Rect lastBlockRect) override;
    void onSecondLastExpAchieved(int currentExp, int mergeCount, Rect lastBlockRect) override;
    void OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop) override;
    bool checkForUnlockCardPopupAndShow(int newExp);
    void onNewCardUnlocked(bool showInterstitialOnPop);

    // The blocked board: out_of_moves.cpp

    void OnGameOver() override;
    void showGameOver();

    // Power-ups: power_up_buttons.cpp

    void updatePowerUpCosts(int exp);
    /// The five buttons' handler. Takes one of `PowerUpTypes`.
    void onBtnPowerUp(int powerUpType);
    void onPowerUpDestroyAvailed() override { chargeFor(PowerUpTypes::HAMMER); }
    void onPowerUpSwapAvailed() override { chargeFor(PowerUpTypes::SWAP); }
    void onPowerUpBombAvailed() override { chargeFor(PowerUpTypes::BOMB); }
    void onPowerUp2xAvailed() override { chargeFor(PowerUpTypes::BLOCK_2X); }
    void onPowerUpShuffleAvailed() override { chargeFor(PowerUpTypes::SHUFFLE); }

    // Menus: menus.cpp

    /// Goes before every menu, and `onScreenPop` after it.
    void bottomStripBtnClickConfig();
    void onScreenPop();
    void onSignInFlowEnded();
    void leaveAnotherPlayersBoard();
    /// Whether it opened something.
    bool checkAndShowPopUpsAndDR();
    void onReturnFromBG();
    void showShop();
    void onVideoAdloaded();
    void checkAndShowFreeNotiOnBtns() { onVideoAdloaded(); }

    void onBtnPauseClick();
    void onBtnDRClick();
    void onBtnThemesClick();
    void onBtnVideoAdClick();
    void onBtnProfileClick();
    void onBtnLeaderboardClick();
    void onBtnSettingsClick();
    void onBtnShopIconClick();
    void onBtnShopDiaClick();
    void onBtnDropMenuClick();

private:
    // game_ui_manager.cpp
    static bool isTutorialFinished();

    // game_start.cpp
    void onBlockSelectionScreenPop(int exp);
    static bool isHammerDemoDue();

    // ad_break.cpp
    Routine countPlayTime();
    void restartAdBreakClock();
    int adBreakSeconds() const;
    void offerAdBreak();
    void startAdbreakRewardAnim();

    // merge_reports.cpp
    void CheckAndShowDialogsAndAnimation(int mergeCount, Rect lastBlockRect);
    bool checkAndShowRatePopUp(int mergeCount);
    void praise(int mergeCount, Rect lastBlockRect);
    void startStarsUpAnim(int mergeCount, Vec2 from);
    void countMerges(int mergeCount);
    void checkDoSaveGameAndProfile();

    // milestone_reports.cpp
    Routine celebrate(MilestoneDef milestoneObj, int exp, bool showInterstitialOnPop);
    void offerDoubleUp(const MilestoneDef& milestoneObj, int exp, bool isMaxDU);
    void onNextGoalScreenPop(const MilestoneDef& milestoneObj, bool multiplierUsed);
    void onMiniMilestonePop(const MilestoneDef& milestoneObj, bool doubled);
    void onSecondLastExpDuPop(const MilestoneDef& milestoneObj, bool doubled);
    void endDoubleUpOffer(bool doubled);
    void onExpWindowPop();

    // out_of_moves.cpp
    void onPowerUpDestroyDialogPop(int powerUpType);
    void confirmGivingUp();
    void onGameOverPop() { gameCompleted = false; }

    // power_up_buttons.cpp
    void showPowerUpButtons();
    void chargeFor(int powerUpType);

    // menus.cpp
    void holdInterstitials();
    void beginMenu();
    Callback<> menuClosed() { return {this, &GameUIManager::onScreenPop}; }
    void onScenePopUpPop();
    void onVideoAdPop(bool rewarded);

    HudView* view_ = nullptr;

    bool mergeTextAnimStatus = false;
    bool mergeDaiamondAnimStatus = false;
    bool canShowHammerDemo = false;

    /// By `PowerUpTypes`.
    std::map<int, int> powerUpCosts;
    /// What the running power-up costs: its price when it was opened.
    int priceWhenOpened = 0;
    /// The running power-up was chosen from the out-of-moves offer.
    bool puOnEnd = false;
    /// The popup that the scene opened with is up, and a blocked board waits for it to close.
    bool isScenePopUpOpen = false;
    bool isGameOverWaiting = false;

    Task playTimeLoop;
    DateTime lastTime = now();
    bool isPaused = false;
    bool doShowAdbreak = false;
    Task pendingAdbreakReward;

    /// First-time milestones whose dialog is still to come or to close.
    std::set<int> celebratedExps;

    int profileUpdateLocalCounter = 0;
    int profileUpdateServerCounter = 0;
};

} // namespace zentiq
