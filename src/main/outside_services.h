/*
 * Groups the replacements for online and store services into one object, whose members come into
 * being together and live as long as it does. Only the geolocation needs outside data: it takes
 * the name of the device's country, so a platform::Device must exist before this object is made.
 * Application's parts keep to that by declaring the device services first.
 */
#pragma once

#include "app/countries.h"
#include "platform/device.h"
#include "platform/standin/standin_achievements.h"
#include "platform/standin/standin_ad_bidder.h"
#include "platform/standin/standin_ad_mediation.h"
#include "platform/standin/standin_apple_sign_in.h"
#include "platform/standin/standin_attribution.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/standin_geolocation.h"
#include "platform/standin/standin_push.h"
#include "platform/standin/standin_reporting.h"
#include "platform/standin/standin_share_sheet.h"
#include "platform/standin/standin_social_login.h"
#include "platform/standin/standin_store_review.h"

namespace zentiq {

/// The stand-ins for everything beyond the device. They exist before the launch, so a test can prepare them.
struct OutsideServices {
    // Looks up the device's country code in the game's country list. A code that is not listed
    // gives an empty name instead of a null access.
    static std::string_view localeCountry() {
        const Country* country = countryByCode(platform::Device::instance().countryCode());
        return country ? country->name : "";
    }

    // Backend and sign-in
    platform::StandinBackend backend;
    platform::StandinGeolocation geolocation{localeCountry()};
    platform::StandinSocialLogin socialLogin;
    platform::StandinAppleSignIn appleSignIn;
    platform::StandinAchievements achievements;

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
    platform::StandinShareSheet shareSheet;
    platform::StandinStoreReview storeReview;
};

} // namespace zentiq
