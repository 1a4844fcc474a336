/*
 * Keeps the progress reported for each id in memory and lists it on a sheet, in place of a game
 * service.
 */
#include "platform/standin/achievements.h"

#include "platform/standin/sheet.h"

#include <fmt/core.h>

namespace zentiq::platform {

void AchievementsStandIn::reportProgress(const std::string& id, double progress, engine::Callback<bool> onDone) {
    // A new id starts at 0, and the held value is the lower bound: 40 after 60 stays 60, and 130
    // becomes 100.
    if (conduct == Conduct::Answer)
        reported[id] = std::clamp(progress, reported[id], 100.0);
    respond(onDone);
}

void AchievementsStandIn::showAchievements() {
    std::string text = "This build reports to no game service.";
    for (const auto& [id, progress] : reported)
        text += fmt::format("\n{}: {:.0f}%", id, progress);
    showSheet({.icon = engine::Sprite::icon("emoji_events"),
               .title = "Achievements",
               .text = text,
               .cancel = {"onAchievementsClose", "Close"}});
}

} // namespace zentiq::platform
