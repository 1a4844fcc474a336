#pragma once

#include "platform/apple_sign_in.h"
#include "platform/standin/notifier.h"

namespace zentiq::platform {

/// Sign in with Apple for one local account, on a device that is set to be iOS. An authorisation lasts across launches.
class StandinAppleSignIn : public AppleSignIn, engine::Owner {
public:
    static constexpr auto accountId = "000001.local.account";
    static constexpr auto accountName = "Local Player";

    bool isSupported() const override;
    void signIn(SignInCallback onDone) override;
    void getCredentialState(const std::string& user, StateCallback onState) override;
    void setCredentialsRevokedCallback(engine::Callback<> callback) override { onRevoked = std::move(callback); }

    /// What the player would do in the device's settings.
    void revoke();

    Notifier::Manner manner;

private:
    Notifier notifier;
    engine::Callback<> onRevoked;
};

} // namespace zentiq::platform
