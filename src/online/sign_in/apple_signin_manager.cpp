/*
 * Wraps the platform's Apple sign-in for the rest of the game. Two seconds after construction
 * setUp fetches the service and, if the profile has an Apple login, has its credential checked; a
 * revoked or unknown one strips the login from the profile. SignInWithApple keeps a single
 * callback, which is called on failure and dropped once onAppleLogin has returned.
 */
#include "online/sign_in/apple_signin_manager.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "platform/social_login.h"

#include <utility>

namespace zentiq {

namespace {

using platform::CredentialState;

/// Leaves the launch time to load the profile.
constexpr double setUpDelay = 2;
/// Anything shorter in `emailId` is a placeholder.
constexpr size_t minAppleIdLength = 6;

} // namespace

AppleSigninManager::AppleSigninManager() {
    after(setUpDelay, [this] { setUp(); });
}

bool AppleSigninManager::isAppleLoginSupported() {
    return platform::AppleSignIn::instance().isSupported();
}

bool AppleSigninManager::hasAppleLogin() {
    // The profile may not be loaded yet, which counts as having no Apple login.
    const auto& player = globals().userProfile;
    return player && player->loginType == LoginTypes::Apple && player->emailId.size() >= minAppleIdLength;
}

void AppleSigninManager::setUp() {
    if (!isAppleLoginSupported())
        return;
    authManager = &platform::AppleSignIn::instance();
    if (hasAppleLogin()) {
        authManager->setCredentialsRevokedCallback({this, &AppleSigninManager::dropAppleLogin});
        CheckCredentialStatusForUserId(profile().emailId);
    }
}

void AppleSigninManager::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    const auto onState = [this](std::optional<CredentialState> state) {
        // An empty state equals neither value, so a check that gave no answer leaves the login in
        // place.
        if (state == CredentialState::Revoked || state == CredentialState::NotFound)
            dropAppleLogin();
    };
    if (authManager)
        authManager->getCredentialState(appleUserId, {this, onState});
}

void AppleSigninManager::dropAppleLogin() {
    // With a Facebook session open the login type stays as it is; the Apple id in emailId goes
    // either way.
    if (!platform::socialLogin().isLoggedIn())
        profile().loginType = LoginTypes::Non;
    profile().emailId.clear();
    app().updateUserProfile(profile(), true);
}

void AppleSigninManager::SignInWithApple(StatusCallBackDelegate callback) {
    callBack = std::move(callback);
    if (authManager)
        authManager->signIn({this, &AppleSigninManager::onSignIn});
    else
        sendCallback(Constants::Failure);
}

void AppleSigninManager::onSignIn(const std::optional<platform::AppleCredential>& credential) {
    if (!credential)
        return sendCallback(Constants::Failure);
    try {
        app().onAppleLogin(credential->user, *credential);
        // Cleared only once onAppleLogin has returned. If that throws, the callback must still be
        // there to hear of the failure.
        callBack = {};
    } catch (const std::exception& error) {
        log::info("ex during appleAccout: {}", error.what());
        sendCallback(Constants::Failure);
    }
}

void AppleSigninManager::sendCallback(int status) {
    // The member is emptied before the call, so a callback is not called twice, and one that
    // starts a new sign-in does not have its new callback wiped afterwards.
    std::exchange(callBack, {})(status);
}

} // namespace zentiq
