/*
 * Decides how large the daily gift is, whether it can be claimed today and when it may be shown
 * unasked. Claiming and showing on return each keep their own stored date, so showing the gift
 * does not use it up.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "online/ads/ads_manager.h"
#include "platform/random.h"
#include "rewards/calendar.h"
#include "rewards/ledger/ledger.h"

#include <cmath>

namespace zentiq {

namespace {

constexpr auto claimedKey = "DailyGiftDt";
constexpr auto shownOnReturnKey = "DailyGiftFromBG";
constexpr int shownOnReturnHour = 6;
constexpr int boxCount = 3;
/// Players who installed up to this version never get the gift unasked.
constexpr int lastVersionWithoutPopup = 142;

struct Bounds {
    float least;
    float most;
};

constexpr Bounds plainGift{60, 90};
constexpr Bounds videoGift{125, 200};

int drawGift() {
    const bool withVideo = ads().isRewardedVideoAvailable();
    const auto [least, most] = withVideo ? videoGift : plainGift;
    // The draw is rounded up, so 60.2 gives 61 diamonds. Only the video gift gets the progress
    // bonus.
    const int diamonds = static_cast<int>(std::ceil(platform::Random::instance().range(least, most)));
    return withVideo ? ledger::withProgressBonus(diamonds) : diamonds;
}

} // namespace

std::vector<DailyGift> AppManager::getDailyGifts() {
    // There is one draw, copied into every box, so the player's choice does not change the amount.
    return std::vector(boxCount, DailyGift{.itemQty = drawGift()});
}

bool AppManager::isDailyGiftsAvailable() {
    return calendar::isNewDay(claimedKey);
}

int AppManager::availDailyGift(const DailyGift& dailyGift) {
    // The claim date is set in the callback handed to the ledger, not here.
    return ledger::postDailyClaim(dailyGift.itemQty, [] { calendar::markToday(claimedKey); });
}

bool AppManager::doShowDailyGiftsFromBG() {
    // The first call ever only stores today's mark, so the gift does not appear on that return.
    if (!prefs().has(shownOnReturnKey))
        calendar::markToday(shownOnReturnKey);
    if (!calendar::isNewDay(shownOnReturnKey))
        return false;
    prefs().setDateTime(shownOnReturnKey, calendar::midnight().addHours(shownOnReturnHour));
    return true;
}

bool AppManager::doShowDailyGift() {
    const int installVersion = prefs().getInt(PrefKeys::installVersion);
    log::info("installVersion:{}, current version:{}", installVersion, globals().AppVersionNumeric);
    return installVersion > lastVersionWithoutPopup;
}

} // namespace zentiq
