/*
 * Runs the launch from the first picture to Home. A due removal block or a forced update ends the
 * sequence early, before the normal start-up. Otherwise damage recovery comes first, then the
 * start-up, and a routine polls the profile for the country. Home is loaded either by that routine
 * or, when consent is asked for, by the accept callback.
 */
#include "app/launch/splash_script.h"

#include "app/app_manager.h"
#include "app/codes.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/launch/damage_recovery.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "app/screens/blocking_screen.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screens_manager.h"
#include "app/storage/database_manager.h"
#include "app/texts.h"
#include "app/ui/kit/kit.h"
#include "app/ui_globals.h"
#include "app/utillites.h"
#include "engine/time/routine.h"
#include "engine/time/timeline.h"
#include "online/ads/applovin_manager.h"
#include "online/privacy/gdpr_screen_data.h"
#include "platform/links.h"

namespace zentiq {
namespace {

constexpr double countryCheckInterval = 0.3;
// Each check follows a wait, so the launch is held for about 13 x 0.3 = 3.9 seconds at most.
constexpr int mostCountryChecks = 13;
constexpr float panelStartX = 1600;
constexpr double panelSeconds = 1;
constexpr Ease panelEase = ease::outElastic.withOvershoot(0.1f).withPeriod(0.5f);

bool isCountryKnown() {
    return profile().country != Constants::UnknownCountry;
}

// Forces an update only if the running version has a row that requires one and a newer version is
// on record. The flag and NewAppVersion are set together, which lets the update panel call value()
// without a test.
void checkForForcedUpdate() {
    DatabaseManager& database = DatabaseManager::instance();
    const auto running = database.GetAppVersionByVer(globals().AppVersion);
    if (!running || running->isFUReq <= 0)
        return;
    if (const auto newer = database.GetNewAppVersion(globals().AppVersion)) {
        globals().IsForceUpdateRequired = Status::YES;
        globals().NewAppVersion = newer;
    }
}

void onBtnUpdateClick() {
    platform::Links::instance().open(globals().NewAppVersion.value().url);
}

// A failure is only logged; the country routine runs regardless and still leads on to Home.
void appStartUpDoneDelegate(int status) {
    if (status != Constants::Success)
        log::error("App Startup failed");
}

// Finishes the launch that askForConsent held up. The answer is stored first, so later launches
// skip the question.
void onPrivatePolicyAccept() {
    prefs().setInt(PrefKeys::PrivacyDone, Status::YES);
    ApplovinManager::instance().updateApplovinConsent();
    stage().loadScene(SceneNames::home);
}

} // namespace

SplashScript::SplashScript() {
    // A plain ground, since nothing should hold up the first picture.
    add(ui::panel({.color = palette::ground}).fill(), ui::image(art::logo).as(logo).scale(dialogScale()));
    make<ScreensManager>();
}

void SplashScript::onStart() {
    Utillites::loadSettings();
    // The block is all there is: nothing starts, so nothing goes out but a removal that the backend has not confirmed.
    if (BlockingScreen::isDue())
        return app().resumeDataRemoval();
    app().currentScene(SceneTypes::SPLASH);
    checkForForcedUpdate();
    // Returning here leaves the player at the update panel, since nothing after this point runs
    // and the panel has no way on to Home.
    if (globals().IsForceUpdateRequired > 0)
        return demandUpdate();

    // Must precede the start-up, which should find the restored install record and tutorial state
    // in the preferences.
    DamageRecovery::takeStock();
    app().appStartUp({this, appStartUpDoneDelegate});
    uiGlobals().isDeveloperUser = app().isDeveloper();
    // The first check comes 0.3 seconds later and reads profile(), which throws until a profile is
    // loaded.
    start(waitForCountry());
}

void SplashScript::demandUpdate() {
    logo->setActive(false);
    Node* ForcedUpdatePanel = nullptr;
    // as() fills in the pointer that the tween below needs. The panel starts at x 1600 and slides
    // to 0 within a second.
    add(ui::dialog({.title = "UPDATE"})
            .as(ForcedUpdatePanel)
            .at(panelStartX, 0)
            .with(ui::image(art::rocket), ui::paragraph(globals().NewAppVersion.value().msgText),
                  ui::button("Update", ButtonColor::Green).fillWidth().onClick("onBtnUpdateClick", onBtnUpdateClick)));
    ForcedUpdatePanel->tween().moveX(0, panelSeconds).ease(panelEase);
}

Routine SplashScript::waitForCountry() {
    for (int timeCount = 1;; ++timeCount) {
        co_await seconds(countryCheckInterval);
        log::info("Country Fetch:{}, Time:{}", profile().country, timeCount + 1);
        if (isCountryKnown() || timeCount >= mostCountryChecks)
            break;
    }
    // True means the consent screen is up and its accept callback will load Home; loading it here
    // as well would cut the question short.
    if (!askForConsent())
        stage().loadScene(SceneNames::home);
}

bool SplashScript::askForConsent() {
    // Only the key's presence counts, not its value. With the country still unknown nothing is
    // asked or stored, so a later launch can ask.
    if (prefs().has(PrefKeys::PrivacyDone) || !isCountryKnown() || !app().isPrivacyApplied())
        return false;
    pushScreen(ScreenType::GDPRScreen, GDPRScreenData{.acceptBtnCallback = {this, onPrivatePolicyAccept}});
    return true;
}

void SplashScript::initTest() {
    namespace Policy = Texts::PolicyContents;
    const auto launchAgain = [] {
        Timeline::instance().setTimeScale(1);
        stage().loadScene(SceneNames::splash);
    };
    // Both button callbacks are empty, so neither answer removes data; closing the dialog just
    // loads the splash again.
    const ChoiceDialogSmallTwoBtnsData question{.title = Policy::deleteTitle,
                                                .message = Policy::deleteInfoText,
                                                .buttonTexts = {Policy::deleteYesBtn, Policy::deleteNoBtn},
                                                .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                                                .buttonCallbacks = {{}, {}},
                                                .onPop = {this, launchAgain}};
    Timeline::instance().setTimeScale(1);
    // Captures the question by value, because the local is gone by the time the delayed call runs.
    after(1, [question] { pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, question); });
}

// Whoever loads this scene must set nextScene beforehand. Passing through here lets a scene be
// left and loaded anew.
void EmptyScript::onStart() {
    stage().loadScene(globals().nextScene);
}

} // namespace zentiq
