#pragma once

#include <cstdint>

/// The one place where the economy's rules change the balance.
namespace zentiq::ledger {

/// Adds `amount` diamonds, or takes them when it is negative, and saves the profile without forcing a push. Answers
/// how much of it landed: the balance stops at its ceiling and at zero.
int64_t post(int64_t amount);
/// The same, with the push to the backend made at once.
int64_t postAndPush(int64_t amount);
/// Credits a daily gift or a spin to the stored profile, and counts it among the daily claims. Answers what landed.
int postDailyClaim(int amount);
/// What a credit of `amount` would add to the balance as it stands. A credit announces only this: less near the
/// ceiling, and nothing at all in a full purse.
int landing(int64_t amount);

/// Rewards keep up with prices: once the game is under way they grow by its highest exponent.
int withProgressBonus(int amount);
/// Adds one to a counter of the profile, which may have come from the backend at any value.
void count(int& counter);

} // namespace zentiq::ledger
