#include "app/native_event_manager.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/scene_names.h"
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
    if (stage().sceneName() == SceneNames::splash)
        return;
    try {
        step();
    } catch (const std::exception&) {
        // Expected once the player's data has been removed: there is then no profile to start a session for.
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
