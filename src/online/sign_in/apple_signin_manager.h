#pragma once

#include "app/common.h"
#include "online/backend/delegates.h"
#include "platform/apple_sign_in.h"

namespace zentiq {

/// Starts Sign in with Apple, and drops a stored login that the player has withdrawn in the device's settings.
class AppleSigninManager : public Owner, public Instance<AppleSigninManager> {
public:
    AppleSigninManager();

    static bool isAppleLoginSupported();
    /// Whether the current profile is tied to an Apple account.
    static bool hasAppleLogin();
    /// `callback` hears only of a failure: after a success the app manager carries the flow on, and reports.
    void SignInWithApple(StatusCallBackDelegate callback);
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    /// Reports to the sign-in in progress, once.
    void sendCallback(int status);

private:
    void setUp();
    void onSignIn(const std::optional<platform::AppleCredential>& credential);
    void dropAppleLogin();

    /// Null until the set-up, and on devices without the service.
    platform::AppleSignIn* authManager = nullptr;
    StatusCallBackDelegate callBack;
};

} // namespace zentiq
