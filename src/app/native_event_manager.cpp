#include "app/native_event_manager.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/blocking_screen.h"
#include "engine/scene/stage.h"
#include "online/ads/ads_manager.h"
#include "platform/lifecycle.h"

namespace zentiq {

namespace {

void goToBackground() {
    globals().appBGDT = now();
    if (!globals().blockInterstitialAds)
        ads().hideBanner();
}

void returnFromBackground() {
    if (!globals().blockInterstitialAds)
        ads().showBanner();
    app().userSessionStarts();
    ads().ResetInterstitialOnBG();
    if (!globals().blockInterstitialAds)
        ads().showInterstitial(AdPlacements::ReturnFromBG);
}

void unlessLaunching(void (*step)()) {
    // Behind the removal block the game has no player, and shows no ads.
    if (stage().sceneName() == SceneNames::splash || BlockingScreen::isDue())
        return;
    try {
        step();
    } catch (const std::exception&) {
        // A notice from the system is no place to fail; the next one tries again.
    }
}

} // namespace

NativeEventManager::NativeEventManager() {
    auto& lifecycle = platform::Lifecycle::instance();
    lifecycle.onPause.connect({this, [] { unlessLaunching(goToBackground); }});
    lifecycle.onResume.connect({this, [] { unlessLaunching(returnFromBackground); }});
    lifecycle.onQuit.connect({this, [] { log::info("Applicaion going to be killed"); }});
}

} // namespace zentiq
