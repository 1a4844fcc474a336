/*
 * Keeps a running play time in the preferences and closes a finished game. GameOver saves the
 * profile, resets the milestones, updates the session, sends the events and then clears the play
 * time, which has to come last because the event reads it.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "online/analytics/analytics.h"
#include "platform/parse.h"
#include "platform/save_file.h"

namespace zentiq {

namespace {

// Part of the saved data: with another spelling, totals already stored would no longer be found.
constexpr auto playTimeKey = "totlaPlayTime";

} // namespace

void AppManager::savePlayTime(double currentTime) {
    // Adds to the stored total, dropping fractions: 59.9 counts as 59.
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
    // The backend counts the game as ended once that is stored, so that a crash before cannot have it told twice.
    platform::SaveFile::instance().onCommit([this] { syncUserSessionOnLevelComplete(); });
    resetSecondLastMaxDUCount();

    const auto* event = isGameReset ? "Game_Reset" : "Game_Over";
    logAnalyticsEvents(event, false);
    attribution().sendEvent(event, createAFEvent().set("PlayTime", getPlayTime()));
    clearePlayTime();
}

} // namespace zentiq
