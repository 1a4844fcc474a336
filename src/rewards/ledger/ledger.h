#pragma once

#include <cstdint>
#include <functional>

/// The one place where the economy's rules change the balance.
namespace zentiq::ledger {

/// The writes that tell that a reward has been taken: a day's mark, a quest's state, a milestone's row.
using Marks = std::function<void()>;

/// Adds `amount` diamonds, or takes them when it is negative, and saves the profile without forcing a push. `marks`
/// run first and land in the same transaction, so that a crash leaves a reward either paid and taken or neither.
/// Answers how much of it landed: the balance stops at its ceiling and at zero.
int64_t post(int64_t amount, const Marks& marks = {});
/// The same, with the push to the backend made at once.
int64_t postAndPush(int64_t amount);
/// Credits a daily gift or a spin to the stored profile with its marks, and counts it among the daily claims. Answers
/// what landed.
int postDailyClaim(int amount, const Marks& marks);
/// What a credit of `amount` would add to the balance as it stands. A credit announces only this: less near the
/// ceiling, and nothing at all in a full purse.
int landing(int64_t amount);

/// Rewards keep up with prices: once the game is under way they grow by its highest exponent.
int withProgressBonus(int amount);
/// Adds one to a counter of the profile, which may have come from the backend at any value.
void count(int& counter);

} // namespace zentiq::ledger
