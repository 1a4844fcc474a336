/*
 * Plays the part of Apple's sign-in with one small file as its whole memory. A file that cannot be
 * read means nobody has signed in, the word "authorized" means a live sign-in, and other text
 * means a revoked one. Signing in shows a sheet, then writes the file and hands out one fixed
 * account.
 */
#include "platform/standin/apple_sign_in.h"

#include "platform/device.h"
#include "platform/files.h"
#include "platform/standin/sheet.h"

namespace zentiq::platform {

namespace {

constexpr auto stateFile = "standin/apple_sign_in";
constexpr auto authorizedText = "authorized";

CredentialState storedState() {
    const auto stored = Files::instance().read(stateFile);
    if (!stored)
        return CredentialState::NotFound;
    return *stored == authorizedText ? CredentialState::Authorized : CredentialState::Revoked;
}

// Reads the state before overwriting it: the name goes only into a credential issued while the
// state is not authorized, so a second sign-in in a row brings the id alone.
AppleCredential authorize() {
    AppleCredential credential{.user = AppleSignInStandIn::accountId};
    if (storedState() != CredentialState::Authorized)
        credential.fullName = PersonName{.shortStyle = "Local", .mediumStyle = AppleSignInStandIn::accountName};
    Files::instance().write(stateFile, authorizedText);
    return credential;
}

} // namespace

bool AppleSignInStandIn::isSupported() const {
    return Device::instance().isIos();
}

void AppleSignInStandIn::signIn(SignInCallback onDone) {
    const auto finish = [this, onDone] {
        // The file is written inside the reply, so a reply that fails leaves the state as it was.
        respond([onDone](bool worked) { onDone(worked ? std::optional(authorize()) : std::nullopt); });
    };
    showSheet({.icon = engine::Sprite::icon("vpn_key"),
               .title = "Device sign-in",
               .text = "This build does not contact Apple. You can go on with a local account instead.",
               .body = accountCard(accountName),
               .actions = {{"onAppleSignInContinue", "Continue", {this, finish}}},
               .cancel = {"onAppleSignInCancel", "Cancel", {this, [onDone] { onDone(std::nullopt); }}}});
}

void AppleSignInStandIn::getCredentialState(const std::string& user, StateCallback onState) {
    // The state is taken when the question is asked, not when the reply arrives.
    const auto state = user == accountId ? storedState() : CredentialState::NotFound;
    respond([state, onState](bool worked) { onState(worked ? std::optional(state) : std::nullopt); });
}

void AppleSignInStandIn::revoke() {
    Files::instance().write(stateFile, "revoked");
    after(0, [this] { onRevoked(); });
}

} // namespace zentiq::platform
