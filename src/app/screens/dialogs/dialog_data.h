#pragma once

#include "app/common.h"
#include "app/screens/navigation.h"
#include "app/ui/kit/button_color.h"
#include "engine/base/geometry.h"

namespace zentiq {

/// For `InfoDialog` and `InfoDialogSmall`.
struct InfoData {
    std::string title;
    std::string infoText;
    bool showOppsImage = false;
    /// Only `InfoDialog` applies it.
    Align textAlignment = Align::Centre;
    Callback<> onPop;
    /// The message is about diamonds won: `InfoDialog` shows a shining heap of them above it.
    bool isReward = false;
};

/// The three lists have one entry for each button.
struct ChoiceDialogSmallTwoBtnsData {
    std::string title;
    std::string message;
    std::vector<std::string> buttonTexts;
    std::vector<ButtonColor> buttonColors;
    std::vector<Callback<>> buttonCallbacks;
    /// Runs for the back key only.
    Callback<> onPop;
};

struct InputDialogData {
    std::string title;
    std::string placeHolder;
    /// In characters, not counting blanks.
    int minCharLimit = 0;
    int maxCharLimit = 0;
    std::vector<std::string> invalidVals;
    Callback<const std::string&> onSave;
    std::string inputFieldText;
};

struct LoaderData {
    /// Runs when the back key closes the loader.
    Callback<> onPop;
};

} // namespace zentiq
