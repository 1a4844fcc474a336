/*
 * Holds what each help page is opened with: an onPop callback, and for HelpScreen its texts.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct HelpScreenData {
    std::string title;
    std::string infoText;
    Callback<> onPop;
};

struct PlayHelpScreenData {
    Callback<> onPop;
};

struct PowerupsHelpScreenData {
    Callback<> onPop;
};

struct ScoringHelpScreenData {
    Callback<> onPop;
};

} // namespace zentiq
