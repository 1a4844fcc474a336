#pragma once

#include "platform/achievements.h"
#include "platform/standin/remote_service.h"

#include <map>

namespace zentiq::platform {

/// Remembers the progress reported in this run, and lists it on a sheet.
class AchievementsStandIn : public Achievements, public RemoteService {
public:
    void reportProgress(const std::string& id, double progress, engine::Callback<bool> onDone) override;
    void showAchievements() override;

private:
    std::map<std::string, double> reported;
};

} // namespace zentiq::platform
