#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/records/record_json.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "online/backend/vesk_http_request.h"
#include "platform/save_file.h"
#include "platform/social_login.h"

namespace zentiq {

namespace {

constexpr auto lastPushKey = "FC201";
constexpr double assumedDaysSincePush = 3;
constexpr size_t deletedScoreDigits = 64;

/// Whether the push interval allows a push now, in which case the interval starts again.
bool claimUnforcedPush() {
    const auto row = app().GetFeaturesConfig(FeaturesTypes::UpdateUserProfile);
    const DateTime time = now();
    const DateTime last = prefs().getDateTime(lastPushKey, time - TimeSpan::fromDays(assumedDaysSincePush));
    if (!row || !row->isDue(last, time) || !Utillites::isInternetAvailable())
        return false;
    prefs().setDateTime(lastPushKey, time);
    return true;
}

} // namespace

void AppManager::updateUserProfile(const UserProfile& userProfile, bool doUpdate) {
    if (trySave(userProfile) && (doUpdate || claimUnforcedPush()))
        updateUserProfileToCloud();
}

/// A failed save must not stop the game mid-move. The last good save stays, and the next one carries this change.
bool AppManager::trySave(const UserProfile& userProfile) {
    const bool saved = tryStore([&] {
        try {
            database().SaveUserProfile(userProfile);
        } catch (const StorageError&) {
            throw;
        } catch (const std::exception& error) {
            // Unlike other writes, the save also outlives faults that are not the disk's.
            throw StorageError(StorageFault::Other, error.what());
        }
    });
    if (!saved)
        globals().userProfile = userProfile;
    return saved;
}

void AppManager::updateUserProfileToCloud() {
    auto stored = database().GetUserProfile();
    if (!stored)
        return;
    stored->currentOS = globals().os;
    stored->appVersion = globals().AppVersionNumeric;
    if (const auto token = platform::SocialLogin::instance().accessToken())
        stored->fbAccessToken = token->tokenString;
    // The backend hears of what is stored only once the action that stored it has landed.
    platform::SaveFile::instance().onCommit([body = toJson(*stored).dump()] {
        // NOLINTNEXTLINE(bugprone-unused-raii): a request sends on construction.
        VESKHttpRequest({}, Constants::SaveUserProfile, body);
    });
}

void AppManager::deleteSavedGame() {
    log::warning("Deleting Game");
    profile().exp = 1;
    profile().score.assign(deletedScoreDigits, '0');
    profile().savedGame.clear();
    prefs().setInt(UIGlobals::noOfLivesKey, 1);
    updateUserProfile(profile(), true);
}

} // namespace zentiq
