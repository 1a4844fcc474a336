#pragma once

#include "platform/haptics.h"

namespace zentiq::platform {

/// A desktop has nothing to shake.
class RecordedHaptics final : public Haptics {
public:
    void play(HapticType type) override {
        last = type;
        ++count;
    }

    HapticType last = HapticType::None;
    int count = 0;
};

} // namespace zentiq::platform
