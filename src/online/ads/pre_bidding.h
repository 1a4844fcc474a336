#pragma once

#include "app/common.h"
#include "platform/ad_mediation.h"

/// The second ad network. Nothing waits for it to work: when it fails, ads load without its bid.
namespace zentiq::PreBidding {

/// Does nothing after the first time.
void initAmazon();

/// Asks for a bid, attaches the response or the error to the unit's next load, and then calls `next`.
void bidFor(const platform::AdUnit& unit, const Callback<>& next);

} // namespace zentiq::PreBidding
