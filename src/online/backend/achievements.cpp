/*
 * Reports achievement progress to the platform service and logs whether the report succeeded.
 */
#include "platform/achievements.h"

#include "app/app_manager.h"
#include "platform/settings.h"

namespace zentiq {

namespace {

constexpr double completed = 100;

} // namespace

// The loaded list is not read: the achievement named in the settings is reported at 100, as
// complete, and the achievements are then shown without waiting for the outcome.
void AppManager::ProcessLoadedAchievements(const std::vector<platform::Achievement>&) {
    const auto logOutcome = [](bool reported) {
        log::info("{}", reported ? "Successfully reported achievement progress" : "Failed to report achievement");
    };
    auto& achievements = platform::Achievements::instance();
    achievements.reportProgress(platform::settings().text("achievementId"), completed, {this, logOutcome});
    achievements.showAchievements();
}

void AppManager::ReportAchievement(const std::string& achievementId, double progress) {
    // The id is captured by value, since the outcome may arrive after the caller's string is gone.
    const auto logOutcome = [achievementId](bool reported) {
        log::info("{} achievement {}", reported ? "Successfully reported" : "Failed to report", achievementId);
    };
    platform::Achievements::instance().reportProgress(achievementId, progress, {this, logOutcome});
}

} // namespace zentiq
