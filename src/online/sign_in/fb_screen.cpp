/*
 * Runs a Facebook sign-in or sign-out from the action in the opener's data. Two actions start in
 * open(); the other two leave the dialog up until its button calls logIn(). Either way the loader
 * covers the work, and the answers arrive through callbacks. A sign-in ends in
 * linkFacebookUserCallback(), which swaps the loader for an info dialog, while a sign-out ends
 * without a message. Both finish in leave(), which closes the screen and calls the opener back.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "online/sign_in/fb_screen_data.h"
#include "online/sign_in/sign_in_art.h"
#include "platform/social_login.h"

namespace zentiq {
namespace {

using platform::socialLogin;

// Time the loader stays up after the sign-out has answered.
constexpr double logoutSeconds = 2;
constexpr float tallMessageHeight = 690;

/// Runs a sign-in or a sign-out behind the loader and tells how it went. It shows a dialog of its own only to ask
/// first.
class FBScreen : public Screen<FBScreenData> {
public:
    FBScreen() {
        add(ui::dialog(closable(""))
                .as(dialog)
                .with(ui::image(art::friends).as(picture), ui::paragraph("").as(msgText),
                      ui::button(Texts::ButtonsTexts::fbLogin, ButtonColor::Facebook)
                          .fillWidth()
                          .onClick("onBtnLoginClick", [this] {
                              playClick();
                              logIn();
                          })));
    }

    void OnBtnBack() override {
        playClick();
        leave();
    }

private:
    // Title and message are set for every action, though showLoader() hides them at once for the
    // first two.
    void open() override {
        dialog->setTitle(data.title);
        msgText->setText(data.message);
        switch (data.fbAction) {
        case FBAction::Login: return logIn();
        case FBAction::Logout: return logOut();
        case FBAction::LoginDialog: return;
        case FBAction::LoginDialogLD: return useTallLayout();
        }
    }

    /// For a long message, which goes under the button.
    void useTallLayout() {
        picture->setActive(false);
        msgText->setAlign(Align::TopLeft);
        msgText->setHeight(tallMessageHeight);
        msgText->bringToFront();
    }

    void showLoader() {
        dialog->setActive(false);
        pushScreen(ScreenType::Loader, LoaderData{.onPop = {this, &FBScreen::leave}});
    }

    // If the service is already initialised, linking starts directly; otherwise onFBInitComplete()
    // carries on.
    void logIn() {
        showLoader();
        if (socialLogin().isInitialized())
            return link();
        try {
            socialLogin().init({this, &FBScreen::onFBInitComplete}, {&app(), &AppManager::OnHideApp});
        } catch (const std::exception& error) {
            log::error("Exception in Facebook Init: {}", error.what());
            // An exception takes the ordinary failure route, so the loader does not stay up
            // waiting for an answer.
            linkFacebookUserCallback(Constants::Failure);
        }
    }

    void onFBInitComplete() {
        if (socialLogin().isLoggedIn())
            link();
        else
            linkFacebookUserCallback(Constants::Failure);
    }

    void link() { app().linkFacebookUser({this, &FBScreen::linkFacebookUserCallback}); }

    // A failed initialisation, a missing login and the answer to linking all end here. Any status
    // but Success counts as failure.
    void linkFacebookUserCallback(int status) {
        popScreen(ScreenType::Loader);
        InfoData outcome = status == Constants::Success ? welcome() : failure();
        outcome.onPop = {this, &FBScreen::leave};
        pushScreen(ScreenType::InfoDialog, outcome);
    }

    static InfoData welcome() {
        // The name is read when the answer arrives, not when the screen opens.
        return {.title = Texts::TitlesTexts::welcomeTitle,
                .infoText = fmt::format("{}\n{}\n", Texts::welcome, profile().firstName)};
    }

    static InfoData failure() {
        return {.title = Texts::fbLoginFailTitle,
                .infoText = Texts::fbLoginFailMsg,
                .showOppsImage = true,
                .textAlignment = Align::Bottom};
    }

    void logOut() {
        showLoader();
        // The status is ignored: the screen leaves in the same way whatever the answer.
        app().FacebookLogout({this, [this](int) { after(logoutSeconds, [this] { leave(); }); }});
    }

    void leave() {
        popScreen(ScreenType::Loader);
        // Closed first: the opener may go on to open this screen again, or close itself.
        const Callback<bool> onPop = data.onPop;
        // From here on only the local copy of the callback is used, not the screen's data.
        close();
        // The opener gets false on every route, so this value does not tell how the sign-in went.
        onPop(false);
    }

    // Bound by the as() calls in the constructor; the other methods use them without a null check.
    Dialog* dialog = nullptr;
    Node* picture = nullptr;
    Label* msgText = nullptr;
};

const bool registered = registerScreen<FBScreen>({.type = ScreenType::FBScreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
