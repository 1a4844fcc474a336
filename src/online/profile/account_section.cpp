/*
 * Shows whether progress is synced and offers the sign-in or sign-out buttons that fit the current
 * login. The constructor builds all four buttons, and updateSyncBtnUI then picks which are active,
 * so the owner has to call it before the section tells the truth. Facebook clicks go through
 * FBScreen, Apple sign-in through a loader and AppManager::linkAppleAccount. Both paths end in
 * onAccountChanged, where the owner is expected to refresh the section.
 */
#include "online/profile/account_section.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/texts.h"
#include "app/ui/kit/pieces.h"
#include "online/sign_in/apple_signin_manager.h"
#include "online/sign_in/fb_screen_data.h"
#include "platform/device.h"
#include "platform/social_login.h"

namespace zentiq {
namespace {

// Seconds between pushing the loader and starting the Apple login.
constexpr double appleLoginDelay = 0.3;
constexpr float syncIconSide = 56;

constexpr auto appleUnsupportedText = "Apple sign In is supported for iOS 13 or later versions only.";
constexpr auto appleSignedInText = "You have successfully signed in with Apple.";
constexpr auto appleSignOutText = "=> Go to Settings\n=> Click your iTunes user\n=> Password & Security\n"
                                  "=> Apple ID logins. There you can select the app and click on Stop using Apple ID.";

/// Only the device's settings can end an Apple login.
void onBtnAppleLogoutClick() {
    playClick();
    // Nothing is signed out here, so onAccountChanged does not run and the buttons stay as they
    // are.
    pushScreen(ScreenType::InfoDialog,
               InfoData{.title = "Apple Sign Out", .infoText = appleSignOutText, .textAlignment = Align::BottomLeft});
}

} // namespace

// The parameter hides the member of the same name. Inside this body onAccountChanged means the
// parameter, already moved from; the click handlers reach the member through `this`.
AccountSection::AccountSection(Callback<> onAccountChanged) : onAccountChanged(std::move(onAccountChanged)) {
    editLayout() = {.width = Sizing::Fill, .flow = Flow::Column, .gap = Gap::small};
    add(ui::row(Gap::small)
            .with(ui::image().as(syncIcon).size(syncIconSide), ui::label("", style::value).as(syncProgressText)),
        ui::row(Gap::medium)
            .fillWidth()
            .with(ui::button(Texts::ButtonsTexts::fbLogin, ButtonColor::Facebook, Sprite::icon("group"))
                      .as(btnFbLogIn)
                      .fillWidth()
                      .onClick("onBtnFbLoginClick", [this] { onBtnFbLoginClick(); }),
                  ui::button(Texts::ButtonsTexts::fbLogout, ButtonColor::Muted, Sprite::icon("exit_to_app"))
                      .as(btnFbLogOut)
                      .fillWidth()
                      .onClick("onBtnFbLogoutClick", [this] { onBtnFbLogoutClick(); }),
                  ui::button("Apple Sign In", ButtonColor::Violet, Sprite::icon("account_circle"))
                      .as(btnAppleLogIn)
                      .fillWidth()
                      .onClick("onBtnAppleLoginClick", [this] { onBtnAppleLoginClick(); }),
                  ui::button("Apple Sign Out", ButtonColor::Muted, Sprite::icon("exit_to_app"))
                      .as(btnAppleLogOut)
                      .fillWidth()
                      .onClick("onBtnAppleLogoutClick", onBtnAppleLogoutClick)));
}

// Facebook takes precedence over Apple. Signed in to Facebook, the player sees only its logout
// button. Otherwise Facebook login is offered, and on iOS one Apple button beside it: sign-out if
// an Apple login exists, sign-in if not. An Apple login therefore counts as synced only on iOS and
// without Facebook.
void AccountSection::updateSyncBtnUI() {
    const bool facebook = platform::socialLogin().isLoggedIn();
    const bool offersApple = !facebook && platform::Device::instance().isIos();
    const bool apple = offersApple && AppleSigninManager::hasAppleLogin();
    btnFbLogIn->setActive(!facebook);
    btnFbLogOut->setActive(facebook);
    btnAppleLogIn->setActive(offersApple && !apple);
    btnAppleLogOut->setActive(apple);

    const bool synced = facebook || apple;
    syncProgressText->setText(synced ? "Progress is Synced" : "Sync your Progress");
    syncIcon->setSprite(Sprite::icon(synced ? "cloud_done" : "cloud_upload"));
    syncIcon->setColor(synced ? palette::green : palette::diamond);
}

// Shared by login and logout. The flag passed in is ignored, so a failed attempt refreshes the
// owner too. isDeveloperUser is set first because Profile::reloadOwnCard, run through
// onAccountChanged, reads it to show or hide the developer panel.
Callback<bool> AccountSection::afterFacebook() {
    return {this, [this](bool) {
                uiGlobals().isDeveloperUser = app().isDeveloper();
                onAccountChanged();
            }};
}

void AccountSection::onBtnFbLoginClick() {
    playClick();
    pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Login, .onPop = afterFacebook()});
}

void AccountSection::onBtnFbLogoutClick() {
    playClick();
    // Comes before the logout screen, so that the profile handed over is still the one from before
    // the logout.
    app().updateUserProfile(profile(), false);
    pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Logout, .onPop = afterFacebook()});
}

void AccountSection::onBtnAppleLoginClick() {
    playClick();
    // Checked before the loader goes up: this branch starts no login, so onAppleLoginDone would
    // never come to take the loader down.
    if (!AppleSigninManager::isAppleLoginSupported())
        return pushScreen(
            ScreenType::InfoDialog,
            InfoData{.title = "Apple Sign In", .infoText = appleUnsupportedText, .textAlignment = Align::Bottom});
    pushScreen(ScreenType::Loader, LoaderData{});
    after(appleLoginDelay, [this] { app().linkAppleAccount({this, &AccountSection::onAppleLoginDone}); });
}

// Ends what onBtnAppleLoginClick began, taking its loader down whatever the status.
void AccountSection::onAppleLoginDone(int status) {
    popScreen(ScreenType::Loader);
    const bool signedIn = status == Constants::Success;
    // Runs from the dialog's onPop rather than at once, and after a failure as well as a success,
    // so the owner reloads in both cases.
    const auto onRead = [this] {
        EventBusManager::publishEvent(EvtType::MusicSettingChange);
        onAccountChanged();
    };
    pushScreen(ScreenType::InfoDialog, InfoData{.title = signedIn ? "Apple Signin" : "Apple Sign in",
                                                .infoText = signedIn ? appleSignedInText : Texts::noInternetMsg,
                                                .textAlignment = Align::Bottom,
                                                .onPop = {this, onRead}});
}

} // namespace zentiq
