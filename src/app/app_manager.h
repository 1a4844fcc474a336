#pragma once

#include "app/common.h"
#include "engine/base/signal.h"
#include "online/backend/delegates.h"
#include "platform/apple_sign_in.h"
#include "platform/storage_error.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zentiq {

struct ABTest;
struct BlocksCollected;
struct ColorThemes;
struct DailyGift;
struct DailyRewardDef;
struct DoubleUpOffer;
struct FeaturesConfig;
struct LEAD;
struct LeaderBoard;
struct MilestoneDef;
struct PopUp;
struct pushUserData;
struct RewardDef;
struct UserProfile;

namespace platform {
class AttributionParams;
struct AccessToken;
struct Achievement;
struct GraphResult;
} // namespace platform

/// The rules that outlive every scene. Each topic's bodies are in a source file of their own, beside the feature.
class AppManager : public Owner, public Instance<AppManager> {
public:
    /// Upgrades the database.
    AppManager();

    // Launch

    /// Runs at launch and after every sign-in and sign-out, and reports before it returns.
    void appStartUp(const StatusCallBackDelegate& callback);
    void CreatePlayerPrefs();
    /// Loads the stored profile, making a guest when there is none.
    void setupUserProfile();
    void setupLocalConfigs();
    /// Asks for the country if the profile has none and the device is online.
    void locateIfUnknown();
    void getIPLocation();
    /// Takes the geolocation service's reply, if there was one.
    void getIPLocationCallback(const std::optional<std::string>& body);
    void RegisterForPushNotifications();
    /// Takes one of `SceneTypes`.
    void currentScene(std::string_view sceneName);

    // Sessions

    void userSessionStarts();
    void syncUserSession(bool fromBG = false);
    void syncUserSessionOnLevelComplete();
    void syncSystemInfoToCloud();

    // Profile

    /// Saves the profile and makes it the current one. It goes to the backend at once with `doUpdate`, and otherwise
    /// when the push interval allows.
    void updateUserProfile(const UserProfile& userProfile, bool doUpdate);
    void updateUserProfileToCloud();
    /// Shows the player a failed save that they have not read yet, in the next frame, over whatever this one opened.
    /// Each scene calls it as it starts, since a save that fails during the launch, or as a scene goes, cannot be
    /// shown until then.
    void tellSaveFailure();
    /// Runs a write to the database that play goes on without. A failure is handled as a failed save is: logged,
    /// told once, and the game goes on. False when it failed.
    bool tryStore(const std::function<void()>& write);
    void deleteSavedGame();

    // Remote configuration

    std::optional<FeaturesConfig> GetFeaturesConfig(int type);
    bool isFeatureAvailable(int type);
    /// Applies the stored rows to the globals.
    void setupRemoteConfigs();
    /// Makes the backend calls that are due, at most once a minute.
    void APIScheduler();
    /// Whether that row's call is due, in which case it counts as made.
    bool doCallAPI(int fcType);
    void getFeaturesConfigFromCloud(bool onlyFetchDailyRewards);
    void runSqls();

    // A/B tests

    void checkAndSetupABTest();
    void applyABTest();
    ABTest getABTest();

    // Popups

    /// The popup whose turn it is, or one with `doShow` false.
    PopUp getPopUp();
    PopUp GetPopUpByType(const std::string& popUptype);
    /// Takes a popup that has been closed.
    void performActionOnPopUp(const PopUp& popUp);
    bool doShowRatePopUpOnMerge();
    PopUp getRatePopUp();
    void onNativeRatePopUpShown(const PopUp& popUp, int stars);
    void onNativeRatePopUpCancel(const PopUp& popUp);
    /// Whether that many hours have passed since the time stored under `key`, or none is stored.
    bool isTime(const std::string& key, int diffLimitInHours);
    /// True at most once in two days.
    bool doShowNameChangerPopup();

    // Economy

    /// The remote table's entry for one of `RewardTypes`, with its amount raised to suit the current game.
    std::optional<RewardDef> getReward(int type);
    std::optional<RewardDef> giveReward(int type);
    /// Each credit answers the diamonds that landed, which is all that its screen may announce. A claim's `marks`, the
    /// writes that tell that it was taken, are stored with the credit in one transaction.
    int giveCurrency(int qty, const std::function<void()>& marks = {});
    /// No way of spending checks the balance: that is the caller's job.
    void currencyUsed(int qty);

    bool isPowerupFeatureAvailable(int PowerUpType);
    int getPowerUpCost(int maxExp, int PowerUpType);
    void PowerUpUsed(int cost, int powerUpType, bool atGameEnd);
    /// Pays for starting a game with a block of exponent `exp`.
    void StartUpPowerUpUsed(int cost, int exp);

    /// The result is an `int`: the waiting gift, which is 1 for the ad-free state and otherwise diamonds.
    void getGiftFromCloud(CallBackDelegate callBackMethod);
    /// The result is an `int`: `Constants::Success` when the backend has handed the gift over.
    void AvailGift(CallBackDelegate callBackMethod);
    /// Answers the diamonds that landed: none for the ad-free gift, nor in a full purse.
    int giveGift(int giftQty);

    // Milestones

    /// The row to offer for this merge: a congratulation while its `offers` is 0, and then one double-up.
    std::optional<MilestoneDef> getMileStoneDef(int exp);
    /// Settles the offer. `isAvailed` says that the multiplier was won, or the double-up bought.
    void MileStoneOffered(const MilestoneDef& msd, bool isAvailed);
    /// 0 when no milestone lies above `exp`.
    int getNextMileStoneExp(int exp);

    std::optional<MilestoneDef> getSecondLastMAXExpDUDef(int exp);
    /// Whether the block one below the highest may be offered, in which case the offer counts as made.
    bool doShowSecondLastMAXExpDUOffer(int exp);
    void SecondLastMAXExpDUAvailed(int duCost, bool isAvailed);
    void resetSecondLastMaxDUCount();

    DoubleUpOffer getDoubleUpOffer();
    void onBlockDoubleUpOfferShown(const DoubleUpOffer& doubleUpOffer);
    void onBlockDoubleUp(int exp);

    // Daily features

    /// Three boxes that hold the same amount.
    std::vector<DailyGift> getDailyGifts();
    bool isDailyGiftsAvailable();
    /// No claim checks that it is due: its screen asks first.
    int availDailyGift(const DailyGift& dailyGift);
    bool doShowDailyGiftsFromBG();
    bool doShowDailyGift();

    /// Whether today's free spin is still to be had.
    bool isWheelAvailable();
    int availWheelReward(int rewardQty);
    int availDailyQuestReward(int rewardQty, int type, const std::function<void()>& marks = {});

    /// With `forPopup`: whether the screen may open by itself, and a yes holds the next one back for six hours.
    bool isNewDailyRewardAvailable(bool forPopup);
    bool doShowDRFromBG();
    /// Counts a claim of that ladder day: one of the marks of the `giveCurrency` that saves it.
    void drAvail(int dayNo);

    /// Stores a month of the backend's own reward ladder, keeping the claims made so far.
    void HandleDailyRewardResponseFromCloud(const FeaturesConfig& fc);
    /// This month's ladder, with today's claimable row and those out of reach marked in `isActive`.
    std::vector<DailyRewardDef> GetDailyRewardsListLocal();
    bool isTodayDailyRewardAvailed();
    void GiveDailyReward(DailyRewardDef rwd, bool isRVReward);
    /// A claim needs no answer from the backend: it travels with the profile.
    void AvailDailyReward(const DailyRewardDef&, const CallBackDelegate&) {}
    void ManageUserDailyRewardFromCloud(CallBackDelegate callBackMethod, bool doUpdateDR, int id);

    // Tally and game over

    void onSingleMerge(int newExp);
    /// Adds the cycle's merges to the player's tally, which the next game save writes into the profile.
    void onMergeCycleComplete();
    /// Always empty: a player's tally is read from the profile's `blocks`.
    std::vector<int> getUserCollectedBlocks(const std::string&) { return {}; }

    /// Adds the whole seconds to the stored play time of the current game.
    void savePlayTime(double currentTime);
    int getPlayTime();
    void clearePlayTime();
    /// Closes the books on a game that was lost or reset. The caller has deleted the saved game.
    void GameOver(int playTime, bool isGameReset);

    // Analytics

    /// Sends a named event, or holds it until the analytics service is ready. With `logAppFlyerEvent` it also goes to
    /// attribution, at once and with the common parameters.
    void logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent);
    /// The common parameters of attribution events; see online/analytics/analytics.h.
    platform::AttributionParams createAFEvent();
    /// These two need the analytics lock.
    void saveFirebaseEvents(const std::string& evt);
    void logFirebasePendingEvents();
    /// Takes the game's new highest exponent into the profile, without saving, and reports an all-time record.
    void NewBlockUnlocked(int newExp);
    bool doLogEventForBlock(int val) const;
    /// Reports "AppOpen" once a day.
    void HandleAppOpenEvent();
    void TestCrash();

    // Ads

    bool doShowRVInGame() const;
    bool doShowFreeOnShop() const;
    std::string getVideoAdCounter() const;
    bool isRVQuotaAvailable();
    void updateTodayRvCount();
    /// The first level-end ad rule for that level and type. Throws when the remote rules are malformed.
    std::optional<LEAD> getLEAD(int levelNo, std::string_view adType);
    /// Whether that rule calls for an ad now.
    bool didShowLEAD(int levelNo, std::string_view adType);
    /// 1 starts the count of levels and seconds since the last interstitial afresh.
    void SetLevelCompleteAdvertStatus(int type);
    bool GetLevelCompleteAdvertStatus() const;
    void UpdatePrefsOnLevelEnd(int time);
    void setUserReview();
    /// The second factor of the ad break's times-table card, or -1 on a day without the card.
    int getAdBreakMultiplier();

    // Backend

    /// The result is a `UserProfile`.
    void getPlayerProfile(const std::string& userId, CallBackDelegate callback);
    /// Uploads the picture as `fileName` plus ".png". The result is the reply's data, as `Json`.
    void uploadImageToCloud(const std::string& imgPath, const std::string& fileName, CallBackDelegate callback);
    void GetGiftsFromCloud(int type, CallBackDelegate callback);
    void GetFriendsHavingLevelPacksFromCloud(CallBackDelegate callback);
    void SaveConnectedMatrix(const std::string& connMatrixStr);

    // Notices and achievements

    /// Publishes every configured notice of that kind. Only a push notification takes the given texts.
    void showInAppNotification(const std::string& NotiType, const std::string& title, const std::string& message,
                               const std::string& imgUrl);
    void NotificationReceived(const std::string& id, const std::string& Title, const std::string& message,
                              const pushUserData* data);
    /// Nothing in the game depends on whether the game services know the player.
    void ProcessAuthentication(bool) {}
    void ProcessLoadedAchievements(const std::vector<platform::Achievement>& achievements);
    void ReportAchievement(const std::string& achievementId, double progress);

    // Sign-in

    void InitCallback();
    void OnHideApp(bool isGameShown);
    /// Signs in, takes over the account's game if it has one, and runs the launch again.
    void linkFacebookUser(StatusCallBackDelegate callback);
    void AuthCallback();
    void UserCallBack(const platform::GraphResult& result);
    void checkIfUserAlreadyFBUser(int status, const BackendResult& result);
    /// Sends the game to the backend and starts again as a new guest.
    void FacebookLogout(StatusCallBackDelegate callback);
    void FacebookLogout_AppStartUpDoneDelegate(int status);
    void syncUserProgressWithServer();
    void likeOnFacebook();

    void linkAppleAccount(StatusCallBackDelegate callback);
    void appleLoginCallback(int status);
    void onAppleLogin(const std::string& userId, const platform::AppleCredential& credential);
    void checkIfUserAlreadyAppleUser(int status, const BackendResult& result);
    void withoutServerAppleLogin(const std::string& userId, const platform::AppleCredential& credential);
    /// Signs in with the configured test id, without asking the device.
    void testAppleLogin(StatusCallBackDelegate callback);
    void test_checkIfUserAlreadyAppleUser(int status, const BackendResult& result);

    /// Where the running sign-in or sign-out reports; empty once it has.
    StatusCallBackDelegate statusCallBack;
    /// Told when a sign-in or sign-out has ended, also when its caller stopped waiting: the account may be another.
    Signal<> onSignInFlowEnded;
    /// These two are from the last Apple sign-in.
    platform::AppleCredential AppleCredential;
    std::string appleUserId;

    // Privacy

    bool isPrivacyApplied();
    /// Both take `Status::YES` or `Status::NO`.
    void updateConsentStatus(int status);
    void updateHideMeStatus(int status);
    /// The data is gone, here and on the backend, only if the result is a `VESKResponse`. From the moment it is sent
    /// the game is blocked and contacts nothing else, until a reinstall.
    void removeMyData(CallBackDelegate callback);
    /// Sends a removal that the backend has not confirmed again, if there is one.
    void resumeDataRemoval();
    /// While the removal waits for the backend's reply.
    bool isRemovalUnderway() const { return removalUnderway; }

    // Leaderboards

    /// `type` is one of `LeaderBoardTypes`, and `gameId` may be empty. The result is a vector of `LeaderBoard`.
    void getLeaderBoard(const std::string& gameId, int type, CallBackDelegate callBackMethod);
    /// The result is one `LeaderBoard`.
    void getOwnLeaderBoard(const std::string& gameId, int type, CallBackDelegate callBackMethod);
    /// The result is a vector of `UserProfile`.
    void getFrndsProfile(CallBackDelegate callBackMethod);
    bool doesFbUserHasTheFriendsPermission();
    void FriendsAuthCallback();
    void RefreshCallback(const platform::AccessToken& refreshed);
    void fbFirendsCallBack(const platform::GraphResult& result);
    void saveFriendsCount(int count);
    int getFriendsCount();
    /// The text between the first `strStart` and the next `strEnd`; empty without either.
    static std::string getBetween(std::string_view strSource, std::string_view strStart, std::string_view strEnd);

    /// Where the friends board goes once the social network has named the friends.
    CallBackDelegate respCallBack;

    // Sharing

    // Developer

    /// Whether the player is on the developer list. If so, it also turns the log on.
    bool isDeveloper();
    /// The first column of each row, a line each; nothing without rows.
    std::optional<std::string> RunSql(const std::string& sql);
    /// Logs how a price and a very large score are parsed.
    void test();
    ColorThemes GetColorThemes();

private:
    /// False when it failed; the profile in memory is then ahead of the stored one.
    bool trySave(const UserProfile& userProfile);
    /// Logs it; the player hears of the first in a run.
    void onSaveFailed(StorageFault fault, std::string_view reason);
    void pushSaveFailure();
    void sendRemoval(CallBackDelegate callback);
    void sendRemovalOnceIdle(const CallBackDelegate::Function& onReply);

    /// The first failed save of this run, until the player has read it.
    std::optional<StorageFault> untoldSaveFailure;
    bool saveFailureTold = false;
    Task tellingSaveFailure;
    bool removalUnderway = false;
};

inline AppManager& app() {
    return AppManager::instance();
}

} // namespace zentiq
