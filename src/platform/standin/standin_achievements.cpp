/*
 * Keeps the highest progress reported for each achievement and writes it out on a sheet when
 * asked.
 */
#include "platform/standin/standin_achievements.h"

#include "platform/standin/sheet.h"

#include <fmt/core.h>

namespace zentiq::platform {

void StandinAchievements::reportProgress(const std::string& id, double progress, engine::Callback<bool> onDone) {
    // A failing report changes nothing. Otherwise progress never drops: 40 followed by 25 stays at
    // 40. A stalled report is stored too, though its onDone is not called.
    if (!manner.fails)
        reported[id] = std::max(progress, reported[id]);
    notifier.answer(manner, [onDone](bool fails) { onDone(!fails); });
}

void StandinAchievements::showAchievements() {
    std::string text = "This build reports to no game service.";
    // The map sorts the lines by id, and the format rounds to whole percents, so 33.4 is listed as
    // 33%.
    for (const auto& [id, progress] : reported)
        text += fmt::format("\n{}: {:.0f}%", id, progress);
    showSheet({.icon = engine::Sprite::icon("emoji_events"),
               .title = "Achievements",
               .text = text,
               .cancel = {"onAchievementsClose", "Close"}});
}

} // namespace zentiq::platform
