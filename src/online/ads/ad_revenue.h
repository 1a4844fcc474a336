#pragma once

#include "platform/ad_mediation.h"

namespace zentiq {

/// Reports a paid impression to analytics and attribution, and adds it to the profile's total.
void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo);

} // namespace zentiq
