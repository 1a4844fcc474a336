#include "rewards/ledger/ledger.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "platform/parse.h"

#include <algorithm>

namespace zentiq {

namespace {

constexpr int lastExpWithoutBonus = 8;

int64_t changeBalance(int64_t amount, bool pushNow) {
    const int before = profile().stars;
    profile().stars = std::max(platform::addClamped(before, amount), 0);
    app().updateUserProfile(profile(), pushNow);
    return int64_t{profile().stars} - before;
}

} // namespace

int64_t ledger::post(int64_t amount) {
    return changeBalance(amount, false);
}

int64_t ledger::postAndPush(int64_t amount) {
    return changeBalance(amount, true);
}

void ledger::postDailyClaim(int amount) {
    database().reloadUserProfile();
    count(profile().drCount);
    post(amount);
}

int ledger::withProgressBonus(int amount) {
    return profile().exp > lastExpWithoutBonus ? platform::addClamped(amount, profile().exp) : amount;
}

void ledger::count(int& counter) {
    counter = platform::addClamped(counter, 1);
}

void AppManager::giveCurrency(int qty) {
    ledger::post(qty);
}

void AppManager::currencyUsed(int qty) {
    ledger::post(-int64_t{qty});
}

} // namespace zentiq
