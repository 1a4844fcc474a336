/*
 * Brings the app from launch to a playable state and reacts to scene changes. The steps of
 * appStartUp build on one another: preferences are seeded first, then a profile is loaded or
 * created, then version and install data are copied from the preferences into that profile, and
 * only then are the remote settings applied. The outcome goes to the caller's callback. Later,
 * currentScene renews the social login and does the periodic work when a game ends.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/image_cache_manager.h"
#include "app/pref_keys.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "online/ads/applovin_manager.h"
#include "online/analytics/crashlytics_init.h"
#include "online/push/push_notifications_manager.h"
#include "online/sign_in/sign_in_flow.h"
#include "platform/social_login.h"

#include <algorithm>

namespace zentiq {

namespace {

// Writes only where the key is absent, so values from earlier launches survive and repeated calls
// change nothing.
void seed(const char* key, const platform::Preferences::Value& value) {
    if (!prefs().has(key))
        prefs().set(key, value);
}

void seedTime(const char* key, DateTime time) {
    if (!prefs().has(key))
        prefs().setDateTime(key, time);
}

// The first call initialises the login with its callbacks. Once that has finished, later calls
// only report that the app is active.
void wakeSocialLogin() {
    auto& social = platform::SocialLogin::instance();
    if (social.isInitialized())
        social.activateApp();
    else
        social.init({&app(), &AppManager::InitCallback}, {&app(), &AppManager::OnHideApp});
}

} // namespace

AppManager::AppManager() {
    // An upgrade lands whole. One that cannot be written leaves the older tables to play on, as any failed save does.
    tryStore([] { database().UpgradeDB(); });
}

void AppManager::appStartUp(const StatusCallBackDelegate& callback) {
    try {
        CreatePlayerPrefs();
        setupUserProfile();
        if (globals().firstTimeSession)
            SignInFlow::settleInterrupted();
        // Needs the install version seeded by CreatePlayerPrefs and the profile from
        // setupUserProfile. It must also precede setupRemoteConfigs, which compares the profile's
        // install version.
        setupLocalConfigs();
        CrashlyticsInit::instance().checkDependencies();
        locateIfUnknown();
        RegisterForPushNotifications();
        if (globals().firstTimeSession) {
            // Synced before it is started: with no start time set yet, the session has no length
            // and counts as a launch.
            syncUserSession();
            userSessionStarts();
            // Cleared last, so if an earlier step throws, a repeated start-up goes through the
            // first-time steps again.
            globals().firstTimeSession = false;
        }
        syncSystemInfoToCloud();
        setupRemoteConfigs();
        ApplovinManager::instance().initAppLovin();
        ImageCacheManager::checkAndUpdateImagesStorage();
        uiGlobals().isDeveloperUser = isDeveloper();
    } catch (const std::exception& error) {
        log::error("Exception in appStartUp = {}", error.what());
        callback(Constants::Failure);
        return;
    }
    // Stands outside the try block, so an exception from the callback itself is not answered with
    // a second call that reports failure.
    callback(Constants::Success);
}

void AppManager::CreatePlayerPrefs() {
    using namespace PrefKeys;
    seed(isAPNSRegistered, "no");
    for (const char* key :
         {RewardShareDone, levelSinceLastAd, timeSinceLastAd, levelSinceLastRV, todayRvCount, isReview})
        seed(key, 0);
    // Dated back, so that on a first launch 1000 seconds already seem to have passed since the
    // last video.
    seedTime(lastTimeRVShown, now().addSeconds(-1000));
    seedTime(lastPopUpDt, now().addDays(-3));
    seed(lastPopUpType, "NONE");
    // The install date guards the version too. Both are written once, so after an upgrade from 204
    // to 205 the install version still reads 204.
    if (!prefs().has(installDt)) {
        prefs().setDateTime(installDt, now());
        prefs().setInt(installVersion, globals().AppVersionNumeric);
        log::info("New User");
    }
    seedTime(lastINTDt, now());
    prefs().flush();
}

// Keeps the stored profile if there is one; otherwise a profile with default values becomes the
// current one.
void AppManager::setupUserProfile() {
    if (database().reloadUserProfile())
        return;
    // Made current before it is saved, so that there is somebody to play even if the disk is full.
    globals().userProfile.emplace().populateDefaultValues();
    trySave(profile());
}

void AppManager::setupLocalConfigs() {
    profile().appVersion = globals().AppVersionNumeric;
    profile().installVersion = prefs().getInt(PrefKeys::installVersion);
    profile().installDt = Utillites::installTime().format();
    // Not forced: the profile is saved at once, but goes to the cloud only if the push interval
    // allows it.
    updateUserProfile(profile(), false);
}

void AppManager::RegisterForPushNotifications() {
    // Without a token, the push service is initialised and the method ends; the profile and the
    // preference are filled in by a later call, once the token is known.
    if (globals().PushDeviceToken.empty()) {
        PushNotificationsManager::instance().init();
        return;
    }
    profile().pushDeviceToken = globals().PushDeviceToken;
    prefs().setString(PrefKeys::isAPNSRegistered, "yes");
}

void AppManager::currentScene(std::string_view sceneName) {
    if (sceneName == SceneTypes::SPLASH) {
        wakeSocialLogin();
    } else if (sceneName == SceneTypes::GAME_END) {
        wakeSocialLogin();
        // The current value doubles as the fallback, so it stays as it is when nothing has been
        // stored.
        globals().ServerDateTime = prefs().getDateTime(PrefKeys::ServerDateTime, globals().ServerDateTime);
        runSqls();
        APIScheduler();
    }
}

bool AppManager::isDeveloper() {
    const auto& player = globals().userProfile;
    // Empty entries are skipped, because one would match a player whose facebookId is empty.
    // Either id is enough for a match.
    const bool listed = player && std::ranges::any_of(uiGlobals().developerIds, [&](const std::string& id) {
                            return !id.empty() && (id == player->userId || id == player->facebookId);
                        });
    if (listed)
        log::setEnabled(true);
    return listed;
}

} // namespace zentiq
