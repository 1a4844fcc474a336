#pragma once

#include "app/common.h"
#include "online/backend/delegates.h"
#include "platform/apple_sign_in.h"

#include <optional>
#include <string_view>

namespace zentiq {

struct ABTest;
struct BlocksCollected;
struct DailyGift;
struct DailyRewardDef;
struct DoubleUpOffer;
struct FeaturesConfig;
struct LeaderBoard;
struct MilestoneDef;
struct PopUp;
struct pushUserData;
struct RewardDef;
struct UserProfile;

namespace platform {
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

    // Milestones

    // Daily features

    // Tally and game over

    // Analytics

    // Ads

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
    /// These two are from the last Apple sign-in.
    platform::AppleCredential AppleCredential;
    std::string appleUserId;

    // Privacy

    bool isPrivacyApplied();
    /// Both take `Status::YES` or `Status::NO`.
    void updateConsentStatus(int status);
    void updateHideMeStatus(int status);
    /// The data is gone, here and on the backend, only if the result is a `VESKResponse`.
    void removeMyData(CallBackDelegate callback);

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
};

inline AppManager& app() {
    return AppManager::instance();
}

} // namespace zentiq
