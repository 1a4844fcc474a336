#pragma once

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/features_types.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "engine/scene/stage.h"
#include "online/ads/ads_manager.h"
#include "online/ads/applovin_manager.h"
#include "platform/standin/standin_ad_mediation.h"
#include "support/game_test.h"

namespace zentiq {

/// Prepare the ad stand-in, then `start()`.
class AdsFixture : public PlatformTest {
protected:
    using Mediation = platform::StandinAdMediation;

    static Mediation& sdk() { return standIn<Mediation>(); }
    static Mediation::Slot& banner() { return sdk().slot(platform::AdFormat::Banner); }
    static Mediation::Slot& interstitial() { return sdk().slot(platform::AdFormat::Interstitial); }
    static Mediation::Slot& video() { return sdk().slot(platform::AdFormat::Rewarded); }

    /// Starts the game and gives the ads time to load.
    void start() {
        launch();
        app().appStartUp({});
        wait(0.5);
    }

    // Goes through the input queue like a real key, so some frames must pass before it takes
    // effect.
    void pressBack() {
        stage().input().post({.kind = InputEvent::Kind::Back});
        wait(0.05);
    }

    // Works on its own copy, so the caller's row keeps its status.
    static void setRow(FeaturesConfig row) {
        row.status = Status::YES;
        database().SaveFeaturesConfig(row);
    }
};

} // namespace zentiq
