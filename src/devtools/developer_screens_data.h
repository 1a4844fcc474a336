#pragma once

#include "app/common.h"

namespace zentiq {

struct DeveloperOptionScreenData {
    Callback<> onPop;
};

struct DeveloperSoundScreenData {
    Callback<> onPop;
};

struct DeveloperVibrationScreenData {
    Callback<> onPop;
};

struct DevDialogsTestScreenData {
    Callback<> onPop;
};

struct DevDBScreenData {
    Callback<> onPop;
};

struct DevGameScreenData {
    Callback<> onPop;
};

struct DeveloperInputDialogData {
    using Values = std::vector<std::vector<int>>; ///< A list for each text field.

    std::string title;
    Values inputFieldIntValues;
    Callback<const Values&> onSave;
};

} // namespace zentiq
