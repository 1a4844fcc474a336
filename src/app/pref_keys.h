/*
 * Fixes the names under which preferences are stored, so that the code that writes a value and the
 * code that reads it elsewhere agree. The texts matter, not the constants' names: changing one
 * cuts players off from the value they already saved, and two equal texts would overwrite each
 * other.
 */
#pragma once

/// The preference keys that more than one part of the game uses.
namespace zentiq::PrefKeys {

inline constexpr auto music = "music";
inline constexpr auto sounds = "sounds";
inline constexpr auto vibrate = "vibrate";
inline constexpr auto themeId = "themeId";

inline constexpr auto installDt = "installDt";
inline constexpr auto installVersion = "installVersion";
inline constexpr auto TutorialState = "TutorialState";
inline constexpr auto ServerDateTime = "ServerDateTime";
inline constexpr auto isAPNSRegistered = "isAPNSRegistered";
inline constexpr auto isDeviceInfoSynced = "isDeviceInfoSynced";
inline constexpr auto PrivacyDone = "PrivacyDone";
// Set to `Status::YES` when a location reply names California.
inline constexpr auto CCPA = "CCPA";
inline constexpr auto isDataRemoved = "isDataRemoved";
/// The id of the player whose removal has been asked for and not yet confirmed by the backend.
inline constexpr auto RemovalRequested = "RemovalRequested";
inline constexpr auto BlockingScreen = "BlockingScreen";

inline constexpr auto FBRewardReceived = "FBRewardReceived";
inline constexpr auto RewardShareDone = "RewardShareDone";
inline constexpr auto dailyQuestDt = "dailyQuestDt";
inline constexpr auto dailyQuestDataKey = "dailyQuestDataKey";
inline constexpr auto isUserDailyRewardSyncedToLocalFirstTime = "isUserDailyRewardSyncedToLocalFirstTime";

// Once this is nonzero, the popup rotation leaves out the review.
inline constexpr auto isReview = "isReview";
// Written together with `lastPopUpType`; if either is missing, the last popup counts as unknown.
inline constexpr auto lastPopUpDt = "lastPopUpDt";
inline constexpr auto lastPopUpType = "lastPopUpType";

inline constexpr auto levelSinceLastAd = "levelSinceLastAd";
inline constexpr auto timeSinceLastAd = "timeSinceLastAd";
inline constexpr auto levelSinceLastRV = "levelSinceLastRV";
inline constexpr auto todayRvCount = "todayRvCount";
inline constexpr auto lastTimeRVShown = "lastTimeRVShown";
inline constexpr auto lastINTDt = "lastINTDt";

} // namespace zentiq::PrefKeys
