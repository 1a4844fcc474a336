/*
 * Registers sample data for the settings, help, theme, sign-in, consent and popup screens. Many
 * makers return default data or fixed texts. Those for consent, sharing and rating go through the
 * app, and do so when a sample is made, not when the table is built during the initialisation of
 * globals.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/screens/navigation.h"
#include "app/texts.h"
#include "app/ui/help/help_screen_data.h"
#include "app/ui/settings/settings_data.h"
#include "app/ui/themes/theme_selector_data.h"
#include "drive/samples.h"
#include "online/popups/ads_popup_data.h"
#include "online/popups/in_app_review_android.h"
#include "online/privacy/gdpr_screen_data.h"
#include "online/sign_in/fb_screen_data.h"

namespace zentiq {
namespace {

HelpScreenData scoringNotes() {
    return {.title = Texts::HelpContents::scoringTitleText, .infoText = Texts::HelpContents::scoringInfoText};
}

FBScreenData loginQuestion() {
    return {.title = Texts::fbLoginTitle, .message = Texts::lbFbLoginMsg, .fbAction = FBAction::LoginDialog};
}

GDPRScreenData consent() {
    // Accepting only pops the screen; this callback stores no answer.
    return {.acceptBtnCallback = {&app(), [] { popScreen(ScreenType::GDPRScreen); }}};
}

AdsPopupData sharePopup() {
    return {.popupObj = app().GetPopUpByType(PopUpType::SHARE)};
}

AdsPopupData rating() {
    // Members are initialised in order, so the popup is fetched before prepare() runs. That call
    // is made anew for each sample, and its result decides isNative.
    return {.popupObj = app().getRatePopUp(), .isNative = InAppReviewAndroid::prepare()};
}

const bool added = addSamples({
    {ScreenType::Settings, [] { return SettingsData{}; }},
    {ScreenType::HelpScreen, scoringNotes},
    {ScreenType::PlayHelpScreen, [] { return PlayHelpScreenData{}; }},
    {ScreenType::PowerupsHelpScreen, [] { return PowerupsHelpScreenData{}; }},
    {ScreenType::ScoringHelpScreen, [] { return ScoringHelpScreenData{}; }},
    {ScreenType::ThemeSelector, [] { return ThemeSelectorData{}; }},
    {ScreenType::BackgroundSelectorScreen, [] { return BackgroundSelectorData{}; }},
    {ScreenType::FBScreen, loginQuestion},
    {ScreenType::GDPRScreen, consent},
    {ScreenType::AdsPopup, sharePopup},
    {ScreenType::RateUsScreen, rating},
});

} // namespace
} // namespace zentiq
