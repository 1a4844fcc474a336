/*
 * Changes the diamond balance, with credits and charges alike going through changeBalance. That
 * function runs the marks, the new balance and the profile update inside one tryStore call, and
 * answers the change that really took place. The AppManager methods at the end are thin entrances
 * to the same path.
 */
#include "rewards/ledger/ledger.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "platform/parse.h"

#include <algorithm>

namespace zentiq {

namespace {

constexpr int lastExpWithoutBonus = 8;

int64_t changeBalance(int64_t amount, bool pushNow, const ledger::Marks& marks) {
    int64_t landed = 0;
    app().tryStore([&] {
        // First, as they may count in the profile that the credit saves.
        if (marks)
            marks();
        const int before = profile().stars;
        // A charge of 50 on a balance of 30 ends at 0, and -30 is what landed.
        profile().stars = std::max(platform::addClamped(before, amount), 0);
        app().updateUserProfile(profile(), pushNow);
        landed = int64_t{profile().stars} - before;
    });
    return landed;
}

} // namespace

int64_t ledger::post(int64_t amount, const Marks& marks) {
    return changeBalance(amount, false, marks);
}

int64_t ledger::postAndPush(int64_t amount) {
    return changeBalance(amount, true, {});
}

int ledger::postDailyClaim(int amount, const Marks& marks) {
    database().reloadUserProfile();
    // Counted after the reload, which would otherwise overwrite it, and before the post, which
    // saves it with the credit.
    count(profile().drCount);
    return static_cast<int>(post(amount, marks));
}

int ledger::landing(int64_t amount) {
    const int stars = profile().stars;
    return amount > 0 ? static_cast<int>(int64_t{platform::addClamped(stars, amount)} - stars) : 0;
}

int ledger::withProgressBonus(int amount) {
    // At exponent 8 a reward of 10 stays 10; at 9 it becomes 19.
    return profile().exp > lastExpWithoutBonus ? platform::addClamped(amount, profile().exp) : amount;
}

void ledger::count(int& counter) {
    counter = platform::addClamped(counter, 1);
}

int AppManager::giveCurrency(int qty, const std::function<void()>& marks) {
    return static_cast<int>(ledger::post(qty, marks));
}

void AppManager::currencyUsed(int qty) {
    // Widened before the negation, as the lowest int has no positive counterpart.
    ledger::post(-int64_t{qty});
}

} // namespace zentiq
