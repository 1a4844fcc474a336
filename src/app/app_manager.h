#pragma once

#include "app/common.h"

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
struct RewardDef;
struct UserProfile;

/// Gets `Constants::Success` or `Constants::Failure`.
using StatusCallBackDelegate = Callback<int>;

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

    // Sign-in

    /// Where the running sign-in or sign-out reports.
    StatusCallBackDelegate statusCallBack;

    // Privacy

    // Leaderboards

    // Sharing

    // Developer

    /// Whether the player is on the developer list. If so, it also turns the log on.
    bool isDeveloper();
};

inline AppManager& app() {
    return AppManager::instance();
}

} // namespace zentiq
