/*
 * Works out where a count starts and ends, then moves a label towards the end one step at a time.
 */
#include "rewards/fly_in/count_up.h"

#include "app/globals.h"
#include "platform/parse.h"
#include "rewards/ledger/ledger.h"

namespace zentiq {
namespace {

constexpr int maxIncreamnetLoop = 7;

} // namespace

CountUp::CountUp(Handle<Label> label, int amount, bool isCredited) : label(std::move(label)) {
    const int landing = isCredited ? amount : ledger::landing(amount);
    // An amount already credited is taken off first: a balance of 500 that includes 100 counts
    // from 400 to 500.
    userCoins = profile().stars - (isCredited ? amount : 0);
    coinIncreament = landing / maxIncreamnetLoop;
    finalCoins = platform::addClamped(userCoins, landing);
}

void CountUp::step() {
    // The cap stops extra steps at the end: from 0 to 50 in sevens, the eighth step shows 50, not
    // 56.
    userCoins = std::min(platform::addClamped(userCoins, coinIncreament), finalCoins);
    if (label)
        label->setText(std::to_string(userCoins));
}

} // namespace zentiq
