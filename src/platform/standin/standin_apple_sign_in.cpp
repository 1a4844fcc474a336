/*
 * Offers one local account on a sheet and keeps its authorisation in a file, so that later
 * launches find it. Signing in writes the file, the state query reads it and revoking overwrites
 * it. Answers pass through the notifier, except that a cancelled sheet reports its empty result
 * directly.
 */
#include "platform/standin/standin_apple_sign_in.h"

#include "platform/device.h"
#include "platform/files.h"
#include "platform/standin/sheet.h"

namespace zentiq::platform {

namespace {

constexpr auto stateFile = "standin/apple_sign_in";
constexpr auto authorizedText = "authorized";

// A missing file means that nobody has signed in yet. Any text other than the authorised one
// counts as revoked.
CredentialState storedState() {
    const auto stored = Files::instance().read(stateFile);
    if (!stored)
        return CredentialState::NotFound;
    return *stored == authorizedText ? CredentialState::Authorized : CredentialState::Revoked;
}

AppleCredential authorize() {
    AppleCredential credential{.user = StandinAppleSignIn::accountId};
    // The name comes only with a new authorisation, as with Apple's own service, so a second
    // sign-in in a row has none. The state must be read before the write below changes it.
    if (storedState() != CredentialState::Authorized)
        credential.fullName = PersonName{.shortStyle = "Local", .mediumStyle = StandinAppleSignIn::accountName};
    Files::instance().write(stateFile, authorizedText);
    return credential;
}

} // namespace

bool StandinAppleSignIn::isSupported() const {
    return Device::instance().isIos();
}

void StandinAppleSignIn::signIn(SignInCallback onDone) {
    const auto finish = [this, onDone] {
        // authorize runs only when the answer is a success, so a failure leaves the stored state
        // untouched.
        notifier.answer(manner, [onDone](bool fails) { onDone(fails ? std::nullopt : std::optional(authorize())); });
    };
    showSheet({.icon = engine::Sprite::icon("vpn_key"),
               .title = "Device sign-in",
               .text = "This build does not contact Apple. You can go on with a local account instead.",
               .body = accountCard(accountName),
               .actions = {{"onAppleSignInContinue", "Continue", {this, finish}}},
               .cancel = {"onAppleSignInCancel", "Cancel", {this, [onDone] { onDone(std::nullopt); }}}});
}

void StandinAppleSignIn::getCredentialState(const std::string& user, StateCallback onState) {
    // Read now and not when the answer comes, so a revocation in between is not seen. Any other
    // user is simply not found.
    const auto state = user == accountId ? storedState() : CredentialState::NotFound;
    notifier.answer(manner, [state, onState](bool fails) { onState(fails ? std::nullopt : std::optional(state)); });
}

void StandinAppleSignIn::revoke() {
    // Overwriting the file, not removing it, is what tells a revoked account from an unknown one.
    // The next sign-in gives the name again.
    Files::instance().write(stateFile, "revoked");
    after(0, [this] { onRevoked(); });
}

} // namespace zentiq::platform
