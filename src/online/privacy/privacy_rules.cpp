#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/records/user_profile.h"
#include "app/screens/blocking_screen.h"
#include "app/screens/screens_manager.h"
#include "app/storage/database_manager.h"
#include "app/texts.h"
#include "app/utillites.h"
#include "online/ads/applovin_manager.h"
#include "online/backend/vesk_http_request.h"
#include "platform/http.h"
#include "platform/parse.h"
#include "platform/save_file.h"

#include <algorithm>
#include <utility>

namespace zentiq {

namespace {

constexpr double idlePollSeconds = 0.1;

bool isBackendBusy() {
    for (const auto& address : {Constants::VESKAPIServerURL(), Constants::VESKContentServer()})
        if (!address.empty() && platform::Http::instance().awaiting(address) > 0)
            return true;
    return false;
}

void showBlock() {
    if (ScreensManager* screens = ScreensManager::tryInstance())
        screens->showGameBlockScreen();
}

/// The player that the request names: the stored one, or just their id if the database no longer holds them.
UserProfile playerToRemove() {
    const std::string userId = prefs().getString(PrefKeys::RemovalRequested);
    try {
        if (auto stored = database().GetUserProfile(); stored && stored->userId == userId)
            return *stored;
    } catch (const std::exception& error) {
        log::error("The profile to remove cannot be read: {}", error.what());
    }
    UserProfile named;
    named.userId = userId;
    return named;
}

} // namespace

bool AppManager::isPrivacyApplied() {
    const auto countries = platform::split(Texts::euCountriesList, ',');
    return prefs().has(PrefKeys::CCPA) || globals().isMaxConsentApply ||
           std::ranges::find(countries, profile().country) != countries.end();
}

void AppManager::updateConsentStatus(int status) {
    const bool changed = std::exchange(profile().adConsent, status) != status;
    updateUserProfile(profile(), changed);
    ApplovinManager::instance().updateApplovinConsent();
    if (status < 0)
        logAnalyticsEvents("Consent_OFF", true);
}

void AppManager::updateHideMeStatus(int status) {
    const bool changed = std::exchange(profile().hideMe, status) != status;
    updateUserProfile(profile(), changed);
    if (status > 0)
        logAnalyticsEvents("Hide_Me", true);
}

void AppManager::removeMyData(CallBackDelegate callback) {
    // Nothing could go out, so there is nothing to finish later.
    if (!Utillites::isInternetAvailable())
        return callback(Constants::Failure, {});
    // Told first, since from the next line on nothing but the removal may leave the game.
    logAnalyticsEvents("Remove Me", true);
    // Stored before it is sent: once the backend may have acted on it, only its confirmation ends it.
    if (!tryStore([] { prefs().setString(PrefKeys::RemovalRequested, profile().userId); })) {
        // Nothing goes out, so nothing of it may stay behind to block the game.
        prefs().remove(PrefKeys::RemovalRequested);
        return callback(Constants::Failure, {});
    }
    // A power loss may drop the latest commits: the request goes out only once the intent would outlive one.
    if (!platform::SaveFile::instance().makeDurable()) {
        tryStore([] { prefs().remove(PrefKeys::RemovalRequested); });
        return callback(Constants::Failure, {});
    }
    sendRemoval(std::move(callback));
}

void AppManager::resumeDataRemoval() {
    if (!BlockingScreen::isRemovalPending())
        return;
    // Read, never made: the launch that would make a guest does not run behind the block.
    globals().userProfile = playerToRemove();
    sendRemoval({});
}

void AppManager::sendRemoval(CallBackDelegate callback) {
    removalUnderway = true;
    showBlock();
    sendRemovalOnceIdle([this, callback = std::move(callback)](int status, const BackendResult& result) {
        removalUnderway = false;
        showBlock();
        callback(status, result);
    });
}

void AppManager::sendRemovalOnceIdle(const CallBackDelegate::Function& onReply) {
    // A call still on its way could be carried out after the removal and put the player back on the backend.
    if (isBackendBusy()) {
        after(idlePollSeconds, [this, onReply] { sendRemovalOnceIdle(onReply); });
        return;
    }
    // NOLINTNEXTLINE(bugprone-unused-raii): a request sends on construction.
    VESKHttpRequest({this, onReply}, Constants::RemoveMyData, "{}");
}

} // namespace zentiq
