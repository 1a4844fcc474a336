/*
 * Prices the power-ups and charges for their use. One table links a power-up's type to its switch,
 * its price settings, its use counter and its report names, and the methods look their entry up
 * there. Payment goes through currencyUsed and so through the ledger, which also saves the
 * counters raised just before it.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "online/analytics/analytics.h"
#include "rewards/ledger/ledger.h"

#include <algorithm>
#include <array>

namespace zentiq {

namespace {

constexpr int lastExpAtBasePrice = 10;
constexpr int unknownPowerUpPrice = 100;
constexpr float highestPrice = 5000;

/// Where one power-up keeps its switch, price and counter, and how its purchase is reported.
struct PowerUp {
    int type;
    bool Globals::*isActive;
    int Globals::*basePrice;
    int Globals::*priceStep;
    int UserProfile::*uses;
    std::string_view spendName;
    std::string_view attributionEvent;
};

// The entries hold pointers to members, not values, so the current globals and profile are read at
// the time of use. A new power-up needs an entry here to get a price and a counter of its own.
constexpr std::array powerUps{
    PowerUp{PowerUpTypes::HAMMER, &Globals::isHammerPUActive, &Globals::hammerBasePrice, &Globals::hammerCostInc,
            &UserProfile::hammer, "Hammer", "Hammer"},
    PowerUp{PowerUpTypes::SWAP, &Globals::isSwapPUActive, &Globals::swapBasePrice, &Globals::swapCostInc,
            &UserProfile::swap, "Swap", "Swap"},
    PowerUp{PowerUpTypes::SHUFFLE, &Globals::isReshufflePUActive, &Globals::shuffleBasePrice, &Globals::shuffleCostInc,
            &UserProfile::shuf, "Shuffle", "Shuffle"},
    PowerUp{PowerUpTypes::BOMB, &Globals::isBombPUActive, &Globals::bombBasePrice, &Globals::bombCostInc,
            &UserProfile::bomb, "Bomb", "Bomb"},
    PowerUp{PowerUpTypes::BLOCK_2X, &Globals::is2XPUActive, &Globals::block2xBasePrice, &Globals::block2xCostInc,
            &UserProfile::x2, "Block_2x", "X2"},
};

const PowerUp* findPowerUp(int type) {
    const auto found = std::ranges::find(powerUps, type, &PowerUp::type);
    return found == powerUps.end() ? nullptr : &*found;
}

} // namespace

bool AppManager::isPowerupFeatureAvailable(int PowerUpType) {
    const auto* powerUp = findPowerUp(PowerUpType);
    // A type without an entry counts as available. The arrow binds tighter than the .* operator,
    // so the member pointer is fetched first and then applied to the globals.
    return !powerUp || globals().*powerUp->isActive;
}

int AppManager::getPowerUpCost(int maxExp, int PowerUpType) {
    const auto* powerUp = findPowerUp(PowerUpType);
    if (!powerUp)
        return unknownPowerUpPrice;

    // The step is remote, so it may be huge or negative.
    const int64_t steps = std::max(maxExp, lastExpAtBasePrice) - lastExpAtBasePrice;
    // With a base of 50 and a step of 20, exponent 13 gives 3 steps and a price of 110, while
    // exponent 10 or lower gives 50. The 64-bit step count makes the product 64-bit too.
    const int64_t price = globals().*powerUp->basePrice + globals().*powerUp->priceStep * steps;
    // Clamped while still a float, because converting a float outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(globals().powerupCostMulti * static_cast<float>(price), 0.f, highestPrice));
}

void AppManager::PowerUpUsed(int cost, int powerUpType, bool atGameEnd) {
    // A free use is neither counted nor reported.
    if (cost <= 0)
        return;

    if (const auto* powerUp = findPowerUp(powerUpType)) {
        // Raised before the charge below, so that the profile saved there already contains it. A
        // type without an entry skips this block but is still charged.
        ledger::count(profile().*powerUp->uses);
        analytics().logEvent(StandardEvents::spendVirtualCurrency, powerUp->spendName, cost);
        attribution().sendEvent(powerUp->attributionEvent,
                                createAFEvent().set("dis", atGameEnd ? "game end" : "game play").set("val", cost));
    }
    currencyUsed(cost);
}

void AppManager::StartUpPowerUpUsed(int cost, int exp) {
    if (cost <= 0)
        return;

    currencyUsed(cost);
    // A block that was bought earns no congratulation.
    if (auto milestone = database().GetMileStoneDefById(exp)) {
        // Stored in its own call after the charge, not together with it.
        ++milestone->offers;
        tryStore([&] { database().SaveMileStone(*milestone); });
    }
    analytics().logEvent(StandardEvents::spendVirtualCurrency, "Head Start", cost);
}

} // namespace zentiq
