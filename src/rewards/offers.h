#pragma once

#include "app/common.h"

namespace zentiq {

struct DailyGiftScreenData;

// The free diamonds that several screens offer.

/// What a video button promises: "+100".
std::string videoRewardLabel();
/// Credits a watched video and says so in a dialog. False, and `onPop` never runs, without such a reward.
bool giveVideoReward(Callback<> onPop);

/// Opens today's gift, or says when the next one is due.
void openDailyGift(const DailyGiftScreenData& gift);

} // namespace zentiq
