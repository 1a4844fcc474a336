/*
 * Removes a player's data from the database and the preferences, to a different extent for signing
 * in, signing out and a full clean-up. Database changes that belong together run in one
 * transaction, so a failure leaves none of them behind.
 */
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/storage/connection.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"

namespace zentiq {

namespace {

constexpr int firstDailyRewardMonth = 201600;

void makeScheduledCallsDue(Connection& db) {
    db.execute("UPDATE FeaturesConfig SET dt = ?", {DateTime().format()});
}

/// Deletes every preference but those that describe the device and its install.
void forgetPlayerPreferences() {
    // The settings pass through the wipe in memory: loaded before removeAll, written back by
    // saveSettings at the end.
    Utillites::loadSettings();
    std::vector<std::pair<const char*, int>> kept;
    for (const char* key : {PrefKeys::FBRewardReceived, PrefKeys::RewardShareDone, PrefKeys::isReview,
                            PrefKeys::TutorialState, PrefKeys::installVersion, PrefKeys::themeId})
        kept.emplace_back(key, prefs().getInt(key));
    // Kept only when above 0; otherwise the key stays absent after the wipe.
    if (const int shareReward = prefs().getInt(UIGlobals::shareRewardKey); shareReward > 0)
        kept.emplace_back(UIGlobals::shareRewardKey, shareReward);
    const std::string pushRegistered = prefs().getString(PrefKeys::isAPNSRegistered);
    const DateTime installed = Utillites::installTime();

    prefs().removeAll();
    for (const auto& [key, value] : kept)
        prefs().setInt(key, value);
    prefs().setString(PrefKeys::isAPNSRegistered, pushRegistered);
    prefs().setDateTime(PrefKeys::installDt, installed);
    // These two get fixed values, whatever they held before.
    prefs().setString("isFirstLaunch", "No");
    prefs().setInt(PrefKeys::PrivacyDone, Status::YES);
    Utillites::saveSettings();
}

} // namespace

void DatabaseManager::CleanLocalDataBaseOnFBLogin() {
    // A failed write throws, and the preference then stays as it was.
    makeScheduledCallsDue(*dbConn);
    prefs().remove(PrefKeys::isUserDailyRewardSyncedToLocalFirstTime);
}

void DatabaseManager::CleanLocalDataBaseOnFBLogout() {
    // The database first: when it cannot be written, the player is still the one signed in.
    dbConn->transaction([this] {
        dbConn->execute("DELETE FROM UserProfile");
        ResetMilestones();
        dbConn->execute("DELETE FROM DailyRewardDef");
    });
    forgetPlayerPreferences();
    globals().GiftInboxCount = 0;
}

// Drops the two tables that a logout merely empties, so they have to be created again before they
// are next used.
void DatabaseManager::cleanUpDB() {
    dbConn->transaction([this] {
        dbConn->execute("DROP TABLE IF EXISTS DailyRewardDef");
        dbConn->execute("DROP TABLE IF EXISTS UserProfile");
        // The limit itself is included: a row of type 201600 goes, one of 201599 stays unless its
        // os is 'ios'.
        dbConn->execute("DELETE FROM FeaturesConfig WHERE type >= ? OR os = 'ios'", {firstDailyRewardMonth});
        makeScheduledCallsDue(*dbConn);
        ResetMilestones();
    });
}

} // namespace zentiq
