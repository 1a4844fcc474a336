#pragma once

#include <string>

namespace zentiq {

/// Where a push message asks the game to go.
struct pushUserData {
    std::string targetScene;
    std::string targetPanel;
};

} // namespace zentiq
