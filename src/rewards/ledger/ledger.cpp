#include "rewards/ledger/ledger.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "platform/parse.h"

namespace zentiq {

namespace {

constexpr int lastExpWithoutBonus = 8;

void changeBalance(int64_t amount, bool pushNow) {
    profile().stars = platform::addClamped(profile().stars, amount);
    app().updateUserProfile(profile(), pushNow);
}

} // namespace

void ledger::post(int64_t amount) {
    changeBalance(amount, false);
}

void ledger::postAndPush(int64_t amount) {
    changeBalance(amount, true);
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
