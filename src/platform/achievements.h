#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <string>

namespace zentiq::platform {

struct Achievement {
    std::string id;
    double percentCompleted = 0;
};

/// The achievements of the system's game services.
class Achievements : public engine::Instance<Achievements> {
public:
    virtual ~Achievements() = default;

    /// `progress` runs from 0 to 100. `onDone` learns, on a later frame, whether it was taken.
    virtual void reportProgress(const std::string& id, double progress, engine::Callback<bool> onDone) = 0;
    virtual void showAchievements() = 0;
};

} // namespace zentiq::platform
