#pragma once

#include "app/ui/kit/buttons.h"

namespace zentiq {

/// Says whether the player's progress is tied to an account, and signs in and out.
class AccountSection : public Node {
public:
    /// `onAccountChanged` runs when a sign-in or sign-out has ended, however it went.
    explicit AccountSection(Callback<> onAccountChanged);

    void updateSyncBtnUI();

private:
    void onBtnFbLoginClick();
    void onBtnFbLogoutClick();
    void onBtnAppleLoginClick();
    void onAppleLoginDone(int status);
    Callback<bool> afterFacebook();

    Callback<> onAccountChanged;
    Image* syncIcon = nullptr;
    Label* syncProgressText = nullptr;
    Node* btnFbLogIn = nullptr;
    Node* btnFbLogOut = nullptr;
    Node* btnAppleLogIn = nullptr;
    Node* btnAppleLogOut = nullptr;
};

} // namespace zentiq
