#pragma once

#include "app/common.h"

#include <memory>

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
    /// A list for each text field. The dialog writes into the caller's lists, even when another field is refused.
    using Values = std::vector<std::shared_ptr<std::vector<int>>>;

    std::string title;
    Values inputFieldIntValues;
    Callback<const Values&> onSave;
};

} // namespace zentiq
