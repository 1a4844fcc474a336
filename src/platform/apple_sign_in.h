#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <optional>
#include <string>

namespace zentiq::platform {

/// A person's name as the system formats it, in two lengths.
struct PersonName {
    std::string shortStyle;
    std::string mediumStyle;
};

struct AppleCredential {
    /// Identifies the account to the backend, so it is kept as secret as a token.
    std::string user;
    /// Given only at the first sign-in.
    std::optional<PersonName> fullName;
};

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

/// Sign in with Apple. Every answer comes on a later frame, and is empty after an error or a cancellation.
class AppleSignIn : public engine::Instance<AppleSignIn> {
public:
    using SignInCallback = engine::Callback<const std::optional<AppleCredential>&>;
    using StateCallback = engine::Callback<std::optional<CredentialState>>;

    virtual ~AppleSignIn() = default;

    virtual bool isSupported() const = 0;
    /// Asks for the full name and the e-mail address too.
    virtual void signIn(SignInCallback onDone) = 0;
    virtual void getCredentialState(const std::string& user, StateCallback onState) = 0;
    virtual void setCredentialsRevokedCallback(engine::Callback<> onRevoked) = 0;
};

} // namespace zentiq::platform
