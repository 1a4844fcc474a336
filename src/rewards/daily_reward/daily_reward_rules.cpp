/*
 * Decides whether today's reward can still be claimed and whether the dialog may come up unasked,
 * and records claims in the preferences and the profile. The popup check starts from the claim
 * check and adds its own limits.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "online/ads/ads_manager.h"
#include "platform/parse.h"
#include "rewards/calendar.h"
#include "rewards/ledger/ledger.h"

namespace zentiq {

namespace {

constexpr auto nextPopupKey = "DRPopUp";
constexpr auto claimCountKey = "NoOfDRAvail";
constexpr int hoursBetweenPopups = 6;
/// Whoever has claimed more often than this knows where to find the reward.
constexpr int mostClaimsWithPopup = 10;
constexpr int minutesAwayBeforePopup = 5;

bool isPopupAllowed() {
    // The limit is inclusive: a player with 10 claims can still get the popup, one with 11 cannot.
    return now() >= prefs().getDateTime(nextPopupKey) && !calendar::isJustInstalled() &&
           prefs().getInt(claimCountKey) <= mostClaimsWithPopup;
}

} // namespace

bool AppManager::isNewDailyRewardAvailable(bool forPopup) {
    const auto lastClaim = prefs().getDateTime(UIGlobals::lastDailyRewardGotDTKey);
    if (!globals().isDRFeatureActive || !calendar::isBeforeToday(lastClaim))
        return false;
    if (!forPopup)
        return true;
    if (!isPopupAllowed())
        return false;
    // Asking for a popup has a side effect: after a yes at 10:00, the next one can come at 16:00
    // at the earliest.
    prefs().setDateTime(nextPopupKey, now().addHours(hoursBetweenPopups));
    return true;
}

bool AppManager::doShowDRFromBG() {
    return now() > globals().appBGDT.addMinutes(minutesAwayBeforePopup) && isNewDailyRewardAvailable(true) &&
           ads().isRewardedVideoAvailable();
}

void AppManager::drAvail(int dayNo) {
    prefs().setInt(claimCountKey, platform::addClamped(prefs().getInt(claimCountKey), 1));
    ledger::count(profile().drCount);
    profile().lastDRAvailedDT = now().format();
    profile().lastDRAvailedID = dayNo;
}

} // namespace zentiq
