/*
 * Names the numbers by which remote configuration rows are recognised. Each number is used once
 * and the list ascends with gaps, so a new key must avoid those already taken. Changing a number
 * here alone would make the code look for a different row.
 */
#pragma once

namespace zentiq {

/// The keys of the remote configuration rows.
namespace FeaturesTypes {
// Zero is a real key here, so it cannot double as a mark for "no feature".
inline constexpr int REWARDED_ADS = 0;
inline constexpr int BANNERS_ADS = 5;
inline constexpr int MOPUB_REWARDED_VIDEO = 8;
inline constexpr int ADMOB_REWARDED_VIDEO = 9;
inline constexpr int MOPUB_BANNER_ADS = 12;
inline constexpr int ADMOB_BANNER_ADS = 14;
inline constexpr int MOPUB_INTERSTITIAL_ADS = 15;
inline constexpr int ADMOB_INTERSTITIAL_ADS = 17;
inline constexpr int ADMOB_INTERSTITIAL_ADS_STILL = 18;
inline constexpr int INTERSTITIAL_ADS = 19;
// Meaningful only as a feature key: RewardTypes::DAILYCHALLENGE is 30 as well, and comparing the
// two would compile.
inline constexpr int DAILY_REWARD = 30;
inline constexpr int FACEBOOK_LOGIN = 40;
inline constexpr int FACEBOOK_INVITE = 41;
inline constexpr int FACEBOOK_LIKE = 42;
inline constexpr int SHARE = 43;
inline constexpr int APP_REVIEW = 50;
inline constexpr int INFO_POPUP = 51;
inline constexpr int ACTION = 52;
inline constexpr int GIFTS = 60;
inline constexpr int IPBasedLocation = 70;
inline constexpr int MergeTextAnim = 80;
inline constexpr int MergeDiamondAnim = 81;
inline constexpr int RewardDef = 105;
inline constexpr int SqlsDef = 109;
// Shares its name with the record type held in Globals::fc; the namespace keeps the key and the
// type apart.
inline constexpr int FeaturesConfig = 113;
inline constexpr int LEAD = 115;
inline constexpr int UserProgress = 117;
inline constexpr int MyRankOnLevelBrowser = 120;
inline constexpr int UpdateUserProfile = 201;
inline constexpr int GameUIAdsRefreshSchTime = 300;
inline constexpr int AdmobBannerRequestRefreshTime = 301;
inline constexpr int UploadNonFBUsersProgress = 302;
inline constexpr int DoCrashOnTestUser = 399;
inline constexpr int InAppNotiDef = 400;
inline constexpr int UserSession = 600;
inline constexpr int UploadConnMatrix = 610;
inline constexpr int ColorThemes = 700;
inline constexpr int PiecesProbabs = 810;
inline constexpr int SPLASH_MSG = 900;
inline constexpr int LoopwiseFbProfile = 999;
inline constexpr int POWER_UPS = 1100;
inline constexpr int DAILY_QUEST = 1200;
inline constexpr int ABTest = 2300;
inline constexpr int DoubleUpFeature = 2400;
inline constexpr int PowerUpCosts = 2500;
inline constexpr int BlockAbbreviation = 2600;
} // namespace FeaturesTypes

} // namespace zentiq
