#pragma once

#include "app/common.h"
#include "engine/widgets/label.h"

namespace zentiq {

/// Counts a label up from the player's balance, a step for each diamond that lands. The balance itself stays as it is.
/// It counts only what the credit lands, so a purse at its ceiling counts nothing.
class CountUp {
public:
    CountUp() = default;
    /// With `isCredited` the balance holds the amount already, and is where the count ends.
    CountUp(Handle<Label> label, int amount, bool isCredited = false);

    void step();
    /// Nothing lands, so there is nothing to fly in.
    bool isEmpty() const { return finalCoins == userCoins; }

private:
    Handle<Label> label;
    int userCoins = 0;
    int coinIncreament = 0;
    int finalCoins = 0;
};

} // namespace zentiq
