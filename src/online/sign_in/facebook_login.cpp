/*
 * Runs the Facebook login, the logout and the visit to the page to like. A login passes from
 * linkFacebookUser through AuthCallback and UserCallBack, which gets the player's name, to
 * checkIfUserAlreadyFBUser, which links the cloud profile or the stored one; a session that is
 * already open skips the login dialog. If the name or the profile cannot be fetched, the session
 * is closed again and the flow reports a failure. The logout sends the progress, cleans the local
 * data and starts the app up afresh before its caller hears the result.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/storage/database_manager.h"
#include "engine/time/timeline.h"
#include "online/analytics/analytics.h"
#include "online/backend/vesk_http_request.h"
#include "online/sign_in/sign_in_flow.h"
#include "platform/links.h"
#include "platform/save_file.h"
#include "platform/settings.h"
#include "platform/social_login.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {

namespace {

using platform::socialLogin;

/// A login that was never linked to the profile would make the game look synced when it is not.
void abandonLogin() {
    socialLogin().logOut();
    SignInFlow::report(Constants::Failure);
}

UserProfile takeOver(UserProfile cloudProfile) {
    prefs().setInt(PrefKeys::FBRewardReceived, Constants::FBRewardReceived);
    // The push token belongs to this device and not to the account, so the one in the cloud
    // profile is replaced. Without a local token the field is emptied, as the cloud's token may be
    // another device's.
    const auto& pushToken = globals().PushDeviceToken;
    cloudProfile.pushDeviceToken = pushToken.empty() ? OptionalText() : pushToken;
    SignInFlow::adopt(cloudProfile);
    // The backend's copy is kept even when it is the same player's.
    SignInFlow::forgetCachedProgress();
    return cloudProfile;
}

UserProfile linked(UserProfile player, const platform::AccessToken& token) {
    player.facebookId = token.userId;
    // UserCallBack sets this name just before it sends the lookup, so linked must not be used
    // ahead of that step.
    player.firstName = globals().FBUserName;
    player.fbAccessToken = token.tokenString;
    player.loginType = LoginTypes::Facebook;
    return player;
}

void openPageToLike() {
    platform::Links::instance().open(platform::settings().text("url_facebookLike"));
}

} // namespace

void AppManager::InitCallback() {
    if (socialLogin().isInitialized())
        socialLogin().activateApp();
    else
        log::info("Failed to Initialize the Facebook SDK");
}

void AppManager::OnHideApp(bool isGameShown) {
    // A scale of 0 freezes the Timeline while the game is hidden, and 1 lets it run at normal
    // speed again.
    Timeline::instance().setTimeScale(isGameShown ? 1 : 0);
}

void AppManager::linkFacebookUser(StatusCallBackDelegate callback) {
    if (!SignInFlow::begin(std::move(callback)))
        return;
    if (socialLogin().isLoggedIn())
        return AuthCallback();
    SignInFlow::step([this] {
        socialLogin().logInWithReadPermissions({"gaming_user_picture", "gaming_profile", "email"},
                                               {this, &AppManager::AuthCallback});
    });
}

void AppManager::AuthCallback() {
    if (socialLogin().isLoggedIn())
        socialLogin().graph("me?fields=name", {this, &AppManager::UserCallBack});
    else
        SignInFlow::report(Constants::Failure);
}

void AppManager::UserCallBack(const platform::GraphResult& result) {
    // A reply that is not valid JSON is replaced by an empty Json, so it gives an empty name and
    // is given up below just like a reported error.
    const auto name = Json::parse(result.rawResult).value_or(Json())["name"].asString();
    if (!result.error.empty() || name.empty())
        return abandonLogin();

    globals().FBUserName = name;
    // NOLINTNEXTLINE(bugprone-unused-raii): a request sends on construction.
    VESKHttpRequest({this, &AppManager::checkIfUserAlreadyFBUser}, Constants::GetUserProfileByFBId);
    engineAnalytics().customEvent("FB_Login");
    analytics().logEvent(StandardEvents::login, "Facebook Login", 1);
    attribution().sendEvent("af_login", {{"af_login", "Facebook"}});
}

void AppManager::checkIfUserAlreadyFBUser(int status, const BackendResult& result) {
    // Asked for when the reply is in, since the session may have ended during the request. Without
    // a token there is nothing to link, even if the backend answered well.
    const auto token = socialLogin().accessToken();
    if (status != Constants::Success || !token) {
        DailyQuestManager::instance().onFBEvent();
        return abandonLogin();
    }

    // What is stored lands whole before anything goes on from it, the quests made anew among it.
    const bool linkedUp = SignInFlow::step([&] {
        DailyQuestManager::instance().onFBEvent();
        database().CleanLocalDataBaseOnFBLogin();
        const auto* cloudProfile = result.as<UserProfile>();
        // With a cloud profile, takeOver adopts it first; without one the stored profile is used.
        // In both cases the Facebook id, name, token and login type are then written over it, and
        // the result is saved.
        updateUserProfile(linked(cloudProfile ? takeOver(*cloudProfile) : SignInFlow::storedProfile(), *token), true);
    });
    // The profile was not stored as linked, so the session must not stay open either. Only the
    // logout is done here, without a report as in abandonLogin.
    if (!linkedUp)
        return socialLogin().logOut();
    SignInFlow::restart();
    setReportingUserId(profile().userId);
}

void AppManager::FacebookLogout(StatusCallBackDelegate callback) {
    if (!SignInFlow::begin(std::move(callback)))
        return;
    const bool forgotten = SignInFlow::step([this] {
        // Has to come before the clean-up: it sends the stored profile, which should still be the
        // one of the account that is being left.
        syncUserProgressWithServer();
        DailyQuestManager::instance().onFBEvent();
        database().CleanLocalDataBaseOnFBLogout();
    });
    // If the step failed, the Facebook session is left open and the player stays logged in.
    if (!forgotten)
        return;
    // The token goes at once and for good: a power loss must not leave the account stored without it.
    platform::SaveFile::instance().makeDurable();
    socialLogin().logOut();
    SignInFlow::forgetCachedProgress();
    // The caller of the logout gets its answer from this start-up's callback, with the start-up's
    // own status.
    appStartUp({this, &AppManager::FacebookLogout_AppStartUpDoneDelegate});
    deleteSavedGame();
    engineAnalytics().customEvent("FB_Logout");
    analytics().logEvent("FB_Logout", "FB_Logout", 1);
}

void AppManager::FacebookLogout_AppStartUpDoneDelegate(int status) {
    // The profile in memory is replaced by the stored one before the report, so whoever hears it
    // no longer sees the old account's data.
    globals().userProfile = SignInFlow::storedProfile();
    SignInFlow::report(status);
}

void AppManager::syncUserProgressWithServer() {
    updateUserProfile(SignInFlow::storedProfile(), true);
}

void AppManager::likeOnFacebook() {
    if (socialLogin().isLoggedIn())
        return openPageToLike();
    // A player without a session goes through the whole linking flow first. The page opens only if
    // that succeeds; after any other status nothing more happens.
    const auto onLogin = [](int status) {
        if (status == Constants::Success)
            openPageToLike();
    };
    linkFacebookUser({this, onLogin});
}

} // namespace zentiq
