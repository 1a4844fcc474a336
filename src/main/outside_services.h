#pragma once

#include "platform/standin/standin_ad_bidder.h"
#include "platform/standin/standin_ad_mediation.h"
#include "platform/standin/standin_attribution.h"
#include "platform/standin/standin_push.h"
#include "platform/standin/standin_reporting.h"

namespace zentiq {

/// The stand-ins for everything beyond the device. They exist before the launch, so a test can prepare them.
struct OutsideServices {
    // Backend and sign-in

    // Analytics and push
    platform::StandinAnalytics analytics;
    platform::StandinEngineAnalytics engineAnalytics;
    platform::StandinProgression progression;
    platform::StandinCrashReporter crashReporter;
    platform::StandinAttribution attribution;
    platform::StandinPush push;

    // Ads
    platform::StandinAdMediation adMediation;
    platform::StandinAdBidder adBidder;

    // Store and sharing
};

} // namespace zentiq
