#pragma once

#include "platform/achievements.h"
#include "platform/standin/notifier.h"

#include <map>

namespace zentiq::platform {

/// Remembers the progress reported in this run, and lists it on a sheet.
class StandinAchievements : public Achievements {
public:
    void reportProgress(const std::string& id, double progress, engine::Callback<bool> onDone) override;
    void showAchievements() override;

    Notifier::Manner manner;

private:
    Notifier notifier;
    std::map<std::string, double> reported;
};

} // namespace zentiq::platform
