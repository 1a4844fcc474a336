#pragma once

#include "app/api_codes.h"
#include "app/codes.h"
#include "app/features_types.h"

#include <string>

namespace zentiq::Constants {

inline constexpr auto AppName = " Zentiq";
inline constexpr auto DatabaseName = "db.sqlite";
inline constexpr int DatabaseVersion = 1;
inline constexpr int infinityExp = 608;
inline constexpr auto DefaultDateTime = "2001-01-01 00:00:00";
/// A profile's country until it has been looked up, and its A/B test until it has been given one.
inline constexpr auto UnknownCountry = "UnKnown";
inline constexpr auto NoABTest = "default";

inline constexpr int Success = 100;
inline constexpr int Failure = -100;
inline constexpr int INFO = 200;
inline constexpr int VideoPlayStarts = 300;
inline constexpr int VideoClosedBeforePlay = 400;
inline constexpr int FBRewardReceived = 100;
inline constexpr int GetServerTime = 0;

inline constexpr int dragThreshold = 30;
inline constexpr float SfxVolume = 0.7f;
inline constexpr int SuperScore = 1'000'000;
inline constexpr int LevelsPerChallenge = 3;

inline constexpr auto pushPopupTitle = "\" Zentiq\" Would Like to Send You Notifications";
inline constexpr auto pushPopupMsg =
    "This will allow  Zentiq to send you Gifts and allow you to experience all the game features";

// Addresses, ids and keys differ by deployment: each is the setting of the same name.

/// Ends in "/"; a request appends its module.
std::string VESKAPIServerURL();
std::string VESKContentServer();
/// Without a final "/".
std::string ipLocationUrl();
std::string ipLocationKey();
std::string privacyPolicyUrl();
std::string termsUrl();
std::string playStoreAppUrl();
std::string appStoreAppUrl();
std::string storeRedirectUrl();
std::string url_facebook();
std::string url_instagram();
std::string url_twitter();
std::string app_facebook_ios();
std::string app_facebook_android();
std::string app_instagram();
std::string app_twitter();
/// "##cc#" stands for the country code.
std::string CountryFlagUrl();
std::string appleAppId();
std::string TestUserID();
std::string appsFlyerDevKey();
std::string test_emailId();

} // namespace zentiq::Constants
