/*
 * Parameters for the two screens that ask for a player's name.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct NameAndAvatarSelectionScreenData {
    std::string placeHolder = "Enter Nickname";
    int minCharLimit = 3; ///< Spaces do not count towards either limit.
    int maxCharLimit = 25;
    // Built from placeHolder, which must stay declared above it; a caller's own placeHolder is
    // then picked up here too.
    std::vector<std::string> invalidVals{placeHolder};
    Callback<> onPop;
    std::string inputFieldText;
};

struct NameChangeScreenData {
    std::string placeHolder = "Enter Nickname";
    int minCharLimit = 3;
    int maxCharLimit = 25;
    std::vector<std::string> invalidVals{placeHolder};
    Callback<const std::string&> onSave;
    std::string inputFieldText;
};

} // namespace zentiq
