/*
 * Looks up rewards in a remotely configured table and credits them. getReward works out the amount
 * and its message without touching the balance; giveReward builds on it, posts the amount to the
 * ledger and corrects both to what landed. The table is parsed anew for a lookup, so the changes
 * made to an entry don't carry over to the next one.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/records/configuration.h"
#include "app/records/record_json.h"
#include "app/records/rewards.h"
#include "engine/base/utf8.h"
#include "online/analytics/analytics.h"
#include "platform/parse.h"
#include "rewards/ledger/ledger.h"

#include <algorithm>

namespace zentiq {

namespace {

/// A reward's message gives the amount in this many characters after its first "+".
constexpr int amountLength = 3;

// A missing row and a malformed one both give an empty table, which callers see as a reward that
// doesn't exist.
std::vector<RewardDef> rewardTable() {
    const auto row = app().GetFeaturesConfig(FeaturesTypes::RewardDef);
    if (!row)
        return {};
    try {
        return parseList<RewardDef>(row->tag1);
    } catch (const std::invalid_argument& error) {
        log::error("The reward table is malformed: {}", error.what());
        return {};
    }
}

// "+100 diamonds" with an amount of 112 becomes "+112 diamonds". A message without a plus, or with
// fewer than three characters after it, comes back unchanged.
std::string withAmount(const std::string& message, int amount) {
    const auto plus = message.find('+');
    if (plus == std::string::npos)
        return message;
    const auto oldAmount = utf8::prefix(std::string_view(message).substr(plus + 1), amountLength);
    if (utf8::length(oldAmount) < amountLength)
        return message;
    return platform::replaceAll(message, oldAmount, std::to_string(amount));
}

} // namespace

std::optional<RewardDef> AppManager::getReward(int type) {
    auto table = rewardTable();
    const auto reward = std::ranges::find(table, type, &RewardDef::type);
    if (reward == table.end())
        return std::nullopt;

    // The bonus comes first, because the message has to quote the raised amount.
    reward->hints = ledger::withProgressBonus(reward->hints);
    reward->msg = withAmount(reward->msg, reward->hints);
    return std::move(*reward);
}

std::optional<RewardDef> AppManager::giveReward(int type) {
    auto reward = getReward(type);
    if (!reward)
        return std::nullopt;

    const auto landed = static_cast<int>(ledger::post(reward->hints));
    // A full purse takes nothing, and the player is not told otherwise.
    if (landed <= 0)
        return std::nullopt;
    // If 40 of 100 landed, the exchange yields 100 as the text to look for and leaves 40 in hints,
    // which the analytics below then report.
    if (landed < reward->hints)
        reward->msg = platform::replaceAll(reward->msg, std::to_string(std::exchange(reward->hints, landed)),
                                           std::to_string(landed));
    if (type == RewardTypes::SHARE)
        analytics().logEvent(StandardEvents::earnVirtualCurrency, "Share", reward->hints);
    else if (type == RewardTypes::VIDEOAD)
        analytics().logEvent(StandardEvents::earnVirtualCurrency, "Rewarded Video", reward->hints);
    return reward;
}

} // namespace zentiq
