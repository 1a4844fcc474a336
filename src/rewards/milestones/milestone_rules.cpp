/*
 * Decides which milestone offers a player gets, what they pay, and how the answer is booked.
 * getMileStoneDef() hands out a record with its reward filled in, and MileStoneOffered() takes
 * that record back with the player's answer; its count of offers tells a congratulation from a
 * double-up. Offers for the block below the highest are limited by a separate count in the
 * preferences, which taking a double-up of the highest block clears.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "rewards/ledger/ledger.h"

#include <algorithm>
#include <array>

namespace zentiq {

namespace {

constexpr auto secondLastOffersKey = "SecondExpDuCount";
constexpr int leastReward = 30;
constexpr int lastExpAtLeastReward = 10;

/// A reward of `base` diamonds plus `tenths` tenths of the exponent.
struct RewardFormula {
    std::string_view group;
    int tenths;
    int base;
};

constexpr RewardFormula standardReward{"", 10, 20};
constexpr std::array<RewardFormula, 4> testedRewards{{{"_B", 5, 25}, {"_C", 3, 28}, {"_D", 2, 29}, {"_E", 1, 30}}};

// The player's test id must equal the test's name plus a group suffix. Any other id, or another
// test, gets the standard formula.
RewardFormula rewardFormula() {
    const auto& player = profile();
    if (player.abTest == ABTests::PUPriceChange)
        for (const auto& formula : testedRewards)
            if (player.abTestId == player.abTest + std::string(formula.group))
                return formula;
    return standardReward;
}

int milestoneReward(int exp) {
    if (exp <= lastExpAtLeastReward)
        return leastReward;
    const auto formula = rewardFormula();
    // Integer division drops the remainder: for exponent 15 the standard formula gives 15 + 20 =
    // 35, and group _B gives 75 / 10 + 25 = 32.
    return std::max(exp * formula.tenths / 10 + formula.base, leastReward);
}

/// A milestone is congratulated and then offered one double-up, which the infinity block cannot take.
bool hasOfferLeft(const MilestoneDef& milestone) {
    if (milestone.blockExp >= Constants::infinityExp)
        return milestone.blockExp == Constants::infinityExp && milestone.offers == 0;
    // 0 means the congratulation is still due, 1 the double-up, and 2 that both are spent.
    return milestone.offers <= 1;
}

} // namespace

std::optional<MilestoneDef> AppManager::getMileStoneDef(int exp) {
    auto milestone = database().GetMileStoneDefById(exp);
    if (!milestone || !hasOfferLeft(*milestone))
        return std::nullopt;

    logAnalyticsEvents("Du_Shown", true);
    milestone->reward = milestoneReward(exp);
    return milestone;
}

void AppManager::MileStoneOffered(const MilestoneDef& msd, bool isAvailed) {
    const bool isCongratulation = msd.offers == 0;
    // With a reward of 35 and a multiplier of 3, a congratulation posts 105 if availed and 35 if
    // not; a double-up posts minus its cost, or 0 when declined. The multiplier is read from
    // globals here, so it must be set before the call.
    const int64_t diamonds = isCongratulation ? int64_t{msd.reward} * (isAvailed ? globals().rewardMulti : 1)
                             : isAvailed      ? -int64_t{msd.duCost}
                                              : 0;
    auto settled = msd;
    ++settled.offers;
    if (isAvailed)
        ++settled.availed;
    // Captures locals by reference, so it must run before this method returns.
    const auto settle = [&] {
        if (!isCongratulation && isAvailed) {
            resetSecondLastMaxDUCount();
            ledger::count(profile().du);
            // The double-up reaches the next exponent without a merge, so that one counts as congratulated.
            tryStore([&] { database().UnlockNextMileStone(msd.blockExp); });
        }
        tryStore([&] { database().SaveMileStone(settled); });
    };
    ledger::post(diamonds, settle);

    if (isAvailed) {
        logAnalyticsEvents("Du_Avail", true);
        logAnalyticsEvents("Du_Max_Avail", true);
    }
}

int AppManager::getNextMileStoneExp(int exp) {
    const auto next = database().GetNextMileStoneDef(exp);
    return next ? next->blockExp : 0;
}

std::optional<MilestoneDef> AppManager::getSecondLastMAXExpDUDef(int exp) {
    return database().GetSecondLastMileStoneDefById(exp);
}

// A true answer uses up one offer, so ask only when the offer will be shown. It needs the player's
// highest exponent to be exactly one above exp.
bool AppManager::doShowSecondLastMAXExpDUOffer(int exp) {
    const int offersMade = prefs().getInt(secondLastOffersKey);
    if (profile().exp != exp + 1 || offersMade >= globals().secondLastEXPDuOfferLimit)
        return false;
    prefs().setInt(secondLastOffersKey, offersMade + 1);
    return true;
}

void AppManager::SecondLastMAXExpDUAvailed(int duCost, bool isAvailed) {
    if (!isAvailed)
        return;
    ledger::count(profile().du);
    currencyUsed(duCost);
    logAnalyticsEvents("Du_Avail", true);
    logAnalyticsEvents("Du_Prv_Avail", true);
}

void AppManager::resetSecondLastMaxDUCount() {
    prefs().remove(secondLastOffersKey);
}

} // namespace zentiq
