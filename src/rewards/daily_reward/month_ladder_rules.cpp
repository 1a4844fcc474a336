/*
 * Keeps a month's ladder of rewards in the database. A cloud config becomes rows that are merged
 * with the claims already stored; the local list is read back and marked for display; and a claim
 * posts its diamonds together with the step that marks its row as taken. Reading the list can also
 * request a fresh config, but the rows it returns are the ones read before that request.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/storage/database_manager.h"
#include "online/analytics/analytics.h"
#include "online/backend/vesk_http_request.h"
#include "platform/parse.h"
#include "rewards/calendar.h"
#include "rewards/ledger/ledger.h"

#include <algorithm>

namespace zentiq {

namespace {

constexpr int hoursUntilStale = 24;
constexpr int outOfReach = 0;
/// A video triples a smaller amount and doubles any other.
constexpr int smallestDoubledAmount = 100;

DailyRewardDef ladderRow(const FeaturesConfig& month, const DailyReward& day) {
    DailyRewardDef row{.id = day.id,
                       .monthNo = tagNumber(month.tag4),
                       .monthText = month.title,
                       .year = tagNumber(month.tag3),
                       .itemOrder = day.itemOrder,
                       .itemQty = day.itemQty,
                       .itemDesc = "Hints",
                       .confMsg = month.tag2,
                       .isActive = Status::NO,
                       .isAvailed = Status::NO};
    // The claim state is carried over from the stored row with the same id, so a new config does
    // not wipe a claim. A day not stored yet starts inactive and unclaimed.
    if (const auto stored = database().GetDailyRewardById(day.id)) {
        row.isActive = stored->isActive;
        row.isAvailed = stored->isAvailed;
        row.availedDt = stored->availedDt;
    }
    return row;
}

bool isClaimed(const DailyRewardDef& row) {
    return row.isAvailed > 0;
}

/// The first unclaimed day that does not follow a claim made today; 0 when there is none.
int openDay(const std::vector<DailyRewardDef>& rows) {
    // Relies on rows in day order. If day 2 was claimed yesterday, day 3 is returned; if it was
    // claimed today, day 3 and the unclaimed days after it are passed over and the result is 0. A
    // date that cannot be parsed counts like no claim at all.
    DateTime lastClaim;
    for (const auto& row : rows) {
        if (isClaimed(row))
            lastClaim = DateTime::parse(row.availedDt).value_or(DateTime());
        else if (calendar::isBeforeToday(lastClaim))
            return row.itemOrder;
    }
    return 0;
}

void markForDisplay(std::vector<DailyRewardDef>& rows, DateTime today) {
    const int open = openDay(rows);
    const int daysLeft = DateTime::daysInMonth(today.year(), today.month()) - today.day();
    const auto lastInReach = std::ranges::count_if(rows, isClaimed) + daysLeft;
    for (auto& row : rows) {
        // Changes only the rows in memory, so the stored text keeps its placeholder for the next
        // read.
        row.confMsg = platform::replaceAll(row.confMsg, "XXX", std::to_string(row.itemQty));
        // The open day is tested first because it can lie beyond lastInReach: on the last day of a
        // month with 5 claims, lastInReach is 5 + 0, yet day 6 must stay active.
        if (row.itemOrder == open)
            row.isActive = Status::YES;
        else if (row.itemOrder > lastInReach)
            row.isActive = outOfReach;
    }
}

} // namespace

void AppManager::HandleDailyRewardResponseFromCloud(const FeaturesConfig& fc) {
    std::vector<DailyRewardDef> rows;
    try {
        for (const auto& day : ListOfDailyReward::parse(fc.tag1).DailyReward)
            rows.push_back(ladderRow(fc, day));
    } catch (const std::exception& error) {
        // Leaves before anything is saved, so one bad entry cannot store half a ladder.
        return log::error("The daily rewards of row {} were not stored: {}", fc.type, error.what());
    }
    tryStore([&] { database().SaveDailyRewardDef(rows); });
}

std::vector<DailyRewardDef> AppManager::GetDailyRewardsListLocal() {
    const auto today = now();
    // A reference, so the time read from the preferences also updates the global; the global's old
    // value is the fallback.
    auto& serverTime = globals().ServerDateTime;
    serverTime = prefs().getDateTime(PrefKeys::ServerDateTime, serverTime);

    tryStore([] { database().UpdateDailyRewardsWithAsUserProfile(); });
    auto rows = database().GetDailyRewardForMonth(today.year(), today.month());
    if (rows.empty() || serverTime.addHours(hoursUntilStale) < today)
        getFeaturesConfigFromCloud(true);
    markForDisplay(rows, today);
    return rows;
}

bool AppManager::isTodayDailyRewardAvailed() {
    return database().GetAvailedDailyRewardToday().has_value();
}

void AppManager::GiveDailyReward(DailyRewardDef rwd, bool isRVReward) {
    rwd.availedDt = now().format();
    rwd.isActive = Status::NO;
    rwd.isAvailed = Status::YES;
    // Given to the ledger with the amount instead of being run here. It captures rwd by reference,
    // so it has to run before this method returns.
    const auto markTaken = [&] {
        tryStore([&] { database().UpdateDailyRewardDef(rwd); });
        profile().lastDRAvailedID = rwd.id;
        profile().lastDRAvailedDT = rwd.availedDt;
        ledger::count(profile().drCount);
    };
    const int videoFactor = rwd.itemQty < smallestDoubledAmount ? 3 : 2;
    // Widened to 64 bits before the multiplication, so a large quantity cannot overflow an int.
    // With a video, 75 pays 225 and 100 pays 200.
    ledger::post(int64_t{rwd.itemQty} * (isRVReward ? videoFactor : 1), markTaken);

    globals().userSession.dr = rwd.itemOrder;
    analytics().logEvent(StandardEvents::earnVirtualCurrency, "每日奖励", rwd.itemQty);
    attribution().sendEvent("DR");
}

void AppManager::ManageUserDailyRewardFromCloud(CallBackDelegate callBackMethod, bool doUpdateDR, int id) {
    const auto payload = Json::object({{"doUpdateDR", doUpdateDR}, {"id", id}});
    VESKHttpRequest(std::move(callBackMethod), Constants::ManageUserDailyReward, payload.dump());
}

} // namespace zentiq
