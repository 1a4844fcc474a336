/*
 * Declares the interface that plays haptic feedback, one of a fixed set of kinds with each call.
 */
#pragma once

#include "engine/base/instance.h"

namespace zentiq::platform {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

class Haptics : public engine::Instance<Haptics> {
public:
    virtual ~Haptics() = default;

    virtual void play(HapticType type) = 0;
};

} // namespace zentiq::platform
