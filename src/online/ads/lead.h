#pragma once

#include <string>

namespace zentiq {

/// A level-end ad rule: how many levels and seconds lie between two ads in a range of levels.
struct LEAD {
    int id = 0;
    int fromLevel = 0;
    int toLevel = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int minTime = 0;
    std::string adType; ///< "RV" for rewarded videos; anything else is an interstitial.
};

} // namespace zentiq
