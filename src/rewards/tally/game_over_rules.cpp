#include "app/app_manager.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "online/analytics/analytics.h"
#include "platform/parse.h"

namespace zentiq {

namespace {

constexpr auto playTimeKey = "totlaPlayTime";

} // namespace

void AppManager::savePlayTime(double currentTime) {
    prefs().setInt(playTimeKey, platform::addClamped(getPlayTime(), static_cast<int64_t>(currentTime)));
}

int AppManager::getPlayTime() {
    return prefs().getInt(playTimeKey);
}

void AppManager::clearePlayTime() {
    prefs().setInt(playTimeKey, 0);
}

void AppManager::GameOver(int playTime, bool isGameReset) {
    updateUserProfile(profile(), true);
    tryStore([] { database().ResetMilestones(); });

    auto& session = globals().userSession;
    session.playTime = platform::addClamped(session.playTime, playTime);
    ++session.level;
    syncUserSessionOnLevelComplete();
    resetSecondLastMaxDUCount();

    const auto* event = isGameReset ? "Game_Reset" : "Game_Over";
    logAnalyticsEvents(event, false);
    attribution().sendEvent(event, createAFEvent().set("PlayTime", getPlayTime()));
    clearePlayTime();
}

} // namespace zentiq
