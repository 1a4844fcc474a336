#pragma once

#include "app/records/configuration.h"
#include "app/records/game_settings.h"
#include "app/records/in_app_notification.h"
#include "app/records/rewards.h"
#include "app/records/user_profile.h"
#include "app/records/user_session.h"
#include "app/ui_globals.h"

namespace zentiq {

/// The state that the whole game shares, with its defaults. Main thread only, but for the analytics queue.
struct Globals : Instance<Globals> {
    Globals();
    explicit Globals(std::string_view version);

    /// Every digit on its own: 2.10 reads 2.1.0, and 210 as a number.
    std::string AppVersion;
    int AppVersionNumeric = 0;
    std::string os = "android";
    int IsForceUpdateRequired = Status::NO;
    std::optional<AppVersions> NewAppVersion;

    bool firstTimeSession = true;
    /// Empty until the launch has loaded it; replaced by every save.
    std::optional<UserProfile> userProfile;
    UserSession userSession;
    GameSettings gameSettings;
    /// The configuration rows that this version may see; replaced whenever one is saved.
    std::vector<FeaturesConfig> fc;
    /// The scene that "Empty" forwards to.
    std::string nextScene;

    DateTime lastAPISchRunDT = longAgo();
    DateTime appBGDT = longAgo();
    DateTime ServerDateTime = now().addDays(-1);

    std::string FBUserName;
    /// Empty until the push service has supplied one.
    std::string PushDeviceToken;
    /// Where a push message asked to go.
    std::string targetScene;
    std::string targetPanel;
    InAppNotification CurInAppNotification;
    int CurrentGiftFetchType = 0;
    int GiftInboxCount = 0;
    bool isLBFriendTabActive = false;

    /// These two are used only under the analytics lock.
    std::vector<std::string> pendingAnalyticsEvents;
    bool isAnalyticsReady = false;

    DateTime lastIntShownDT = now();
    DateTime INT_REQUEST_DT = longAgo();
    DateTime RV_REQUEST_DT = longAgo();
    DateTime INT_LOAD_DT;
    DateTime INT_EXPIRE_DT;
    DateTime RV_LOAD_DT;
    DateTime RV_EXPIRE_DT;
    /// Ads shown since the last profile save, which moves them into the profile.
    int bnr = 0;
    int rv = 0;
    int ints = 0;
    /// Set while a menu, a dialog or an ad is up.
    bool blockInterstitialAds = false;
    bool isMaxConsentApply = false;
    bool isAmazonInit = false;
    bool isTopBanner = false;
    bool isAdaptivebanner = false;
    int adBreakMinMergeCount = 0;
    int adbreakRewardQty = 5;
    bool doContinueGameOnRV = false;

    bool isWallpaperFeatureActive = true;
    bool isNewBlockTextAbbreviation = true;
    bool blockNumberCorrection = false;
    bool isDRFeatureActive = true;
    int secondLastEXPDuOfferLimit = 2;
    /// The factor on a milestone reward that was claimed with a video.
    int rewardMulti = 3;

    int hammerBasePrice = 100;
    int hammerCostInc = 10;
    int swapBasePrice = 100;
    int swapCostInc = 10;
    int bombBasePrice = 100;
    int bombCostInc = 15;
    int block2xBasePrice = 100;
    int block2xCostInc = 15;
    int shuffleBasePrice = 100;
    int shuffleCostInc = 15;
    float powerupCostMulti = 1;
    bool isHammerPUActive = true;
    bool isSwapPUActive = true;
    bool isBombPUActive = false;
    bool is2XPUActive = false;
    bool isReshufflePUActive = false;

    int boardSize_Cols = 5;
    int boardSize_Rows = 8;
    int startupMergesMaxLimit = 5;
    bool isStartupMergesTrackerOn = false;
    int startupMergesCount = 0;
    /// The collected blocks of the current merge cycle, and of the player (absent until loaded).
    std::vector<BlocksCollected> intermediateBlocks;
    std::optional<std::vector<BlocksCollected>> userBlocksCollected;

private:
    static DateTime longAgo() { return now().addDays(-30); }
};

inline Globals& globals() {
    return Globals::instance();
}

/// The current profile. A save replaces it, so ask again afterwards. Throws before the launch has loaded one.
inline UserProfile& profile() {
    return globals().userProfile.value();
}

} // namespace zentiq
