/*
 * Carries an Apple sign-in from the first tap to the linked profile. linkAppleAccount begins a
 * flow and starts the sign-in manager, which calls onAppleLogin with the credential; that marks
 * the profile and asks the backend for one with this Apple login. The reply arrives in
 * checkIfUserAlreadyAppleUser, which takes over the profile it got or keeps the stored one, saves
 * it and restarts. SignInFlow holds the caller's callback, and a failed lookup answers it through
 * report.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "online/analytics/analytics.h"
#include "online/backend/vesk_http_request.h"
#include "online/sign_in/apple_signin_manager.h"
#include "online/sign_in/sign_in_flow.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {

namespace {

// The Apple id is kept in emailId, where AppleSigninManager::hasAppleLogin and the credential
// check after launch look for it. Both fields have to change together, since hasAppleLogin tests
// both.
void markAsApple(UserProfile& player, const std::string& appleUserId) {
    player.emailId = appleUserId;
    player.loginType = LoginTypes::Apple;
}

/// The stored profile as an Apple login and nothing else.
UserProfile appleProfile(const std::string& appleUserId) {
    auto player = SignInFlow::storedProfile();
    markAsApple(player, appleUserId);
    player.facebookId = "";
    player.fbAccessToken = "";
    return player;
}

// Apple sends the name only when the player first grants access, so a credential without one must
// leave the known first name alone.
UserProfile named(UserProfile player, const platform::AppleCredential& credential) {
    if (credential.fullName)
        player.firstName = credential.fullName->mediumStyle;
    return player;
}

void takeOver(const UserProfile& cloudProfile) {
    log::info("AppleSignIn:Existing Apple User :{}", cloudProfile.userId);
    // The comparison only chooses the log line; the cloud profile is adopted either way.
    if (cloudProfile.userId == profile().userId)
        log::info("AppleSignIn:Same user ids");
    else
        log::warning("AppleSignIn:Calling Sync user details");
    SignInFlow::adopt(cloudProfile);
}

} // namespace

void AppManager::linkAppleAccount(StatusCallBackDelegate callback) {
    if (SignInFlow::begin(std::move(callback)))
        SignInFlow::step([this] {
            AppleSigninManager::instance().SignInWithApple({this, &AppManager::appleLoginCallback});
        });
}

void AppManager::appleLoginCallback(int status) {
    SignInFlow::report(status);
}

void AppManager::onAppleLogin(const std::string& userId, const platform::AppleCredential& credential) {
    // Both are kept as members because the backend's reply comes in a later call, which needs them
    // to build the final profile.
    AppleCredential = credential;
    appleUserId = userId;
    markAsApple(profile(), userId);
    profile().facebookId = "";
    updateUserProfile(named(profile(), credential), false);

    // NOLINTNEXTLINE(bugprone-unused-raii): a request sends on construction.
    VESKHttpRequest({this, &AppManager::checkIfUserAlreadyAppleUser}, Constants::GetUserProfileByAppleId);
    logAnalyticsEvents("Apple_Login", true);
    attribution().sendEvent("af_login", {{"af_login", "Apple"}});
}

void AppManager::checkIfUserAlreadyAppleUser(int status, const BackendResult& result) {
    if (status != Constants::Success) {
        DailyQuestManager::instance().onFBEvent();
        return SignInFlow::report(Constants::Failure);
    }

    log::info("AppleSignIn:checkIfUserAlreadyAppleUser:");
    // Null when the reply carries no profile. The lookup itself worked, so this is a new Apple
    // user and not a failure.
    const auto* cloudProfile = result.as<UserProfile>();
    // What is stored lands whole before anything goes on from it.
    const bool linked = SignInFlow::step([&] {
        DailyQuestManager::instance().onFBEvent();
        // The clean-up comes ahead of the take-over and the update, so it cannot remove what those
        // two store.
        database().CleanLocalDataBaseOnFBLogin();
        if (cloudProfile)
            takeOver(*cloudProfile);
        else
            log::info("New Apple User:{}", profile().userId);
        // The stored profile is read here, after any take-over. It goes out with the Apple id set,
        // the Facebook id and token emptied, and the name from the credential if there is one.
        updateUserProfile(named(appleProfile(appleUserId), AppleCredential), true);
    });
    // After a failed step nothing may go on, as restart would work from data that was not stored.
    if (!linked)
        return;
    SignInFlow::restart();
    if (cloudProfile)
        setReportingUserId(profile().userId);
}

// Links the current profile as it is, with no lookup for an existing Apple user, and reports
// success at once. The name is taken in its short style here, whereas named uses the medium one.
void AppManager::withoutServerAppleLogin(const std::string& userId, const platform::AppleCredential& credential) {
    if (credential.fullName)
        profile().firstName = credential.fullName->shortStyle;
    markAsApple(profile(), userId);
    updateUserProfile(profile(), true);
    SignInFlow::report(Constants::Success);
}

void AppManager::testAppleLogin(StatusCallBackDelegate callback) {
    statusCallBack = std::move(callback);
    markAsApple(profile(), Constants::test_emailId());
    updateUserProfile(profile(), true);
    VESKHttpRequest({this, &AppManager::test_checkIfUserAlreadyAppleUser}, Constants::GetUserProfileByAppleId);
}

void AppManager::test_checkIfUserAlreadyAppleUser(int status, const BackendResult& result) {
    log::info("checkIfUserAlreadyAppleUser :");
    if (status != Constants::Success)
        return log::info("status fail");

    log::info("status success");
    if (!tryStore([] { database().CleanLocalDataBaseOnFBLogin(); }))
        return;
    const auto player = appleProfile(result.empty() ? Constants::test_emailId() : appleUserId);
    if (result.empty()) {
        log::info("New apple User:{}", player.userId);
        updateUserProfile(player, false);
        return SignInFlow::restart();
    }
    log::info("Existing Apple User :{}", player.userId);
    if (player.userId == profile().userId)
        log::info("Same user ids");
    else
        log::warning("Calling Sync user details");
    updateUserProfile(player, false);
}

} // namespace zentiq
