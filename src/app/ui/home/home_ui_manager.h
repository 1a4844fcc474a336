#pragma once

#include "app/common.h"
#include "app/screens/screen_type.h"
#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"

#include <any>

namespace zentiq {

class BlockDummy;
class ExButton;
class Purse;

/// The scene "Home": the player's standing, the Play button, and the way to every menu.
class HomeUIManager : public Scene {
public:
    HomeUIManager();

    void onStart() override;
    /// Home has nothing to share yet, so no button is bound to this.
    void onBtnShareClick();

private:
    // home_layout.cpp
    Build<Node> topBar();
    Build<Node> dailyRail();
    Build<Node> extrasRail();
    Build<Node> showcase();
    Build<ExButton> playButton();
    Build<Panel> dock();
    void playEntrance();
    void setScreenForBannerAd(bool isTop);

    // home_ui_manager.cpp
    bool setMaxBlockValue();
    void updateVideoRewardText();
    void updateCurrentScreen();
    bool checkAndShowNewDailyReward();
    void onVideoAdloaded();
    void checkForNoti();
    void btnsClickConfig();
    void openMenu(ScreenType menu, const std::any& data);
    Callback<> refresh() { return {this, &HomeUIManager::updateCurrentScreen}; }
    void onVideoAdPop(bool isGiveReward);
    void onWheelScreenPop(int qty);

    void OnBtnPlayClick();
    void openLeaderboard();
    void openShop();
    void OnBtnQuestClick();
    void OnBtnWheelClick();
    void OnBtnDailyGiftClick();
    void OnBtnDailyDRClick();
    void onBtnThemesClick();
    void onBtnProfileClick();
    void onBtnVideoAdClick();
    void onBtnSettingsClick();
    void OnBtnCardCollectionClick();

    Node* moveObjects = nullptr;
    Node* logo = nullptr;
    Node* dailyReward = nullptr;
    Node* dailyQuest = nullptr;
    Node* dailyQuestNoti = nullptr;
    Purse* purse = nullptr;
    Label* bestScore = nullptr;
    Node* btnVideo = nullptr;
    Label* videoAdRewardText = nullptr;
    BlockDummy* maxBlock = nullptr;
    Node* halo = nullptr;

    int maxBlockValue = 1;
    /// Who was signed in when the last menu opened.
    std::string userId;
};

} // namespace zentiq
