#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/texts.h"
#include "online/ads/applovin_manager.h"
#include "online/backend/vesk_http_request.h"
#include "platform/parse.h"

#include <algorithm>
#include <utility>

namespace zentiq {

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
    // NOLINTNEXTLINE(bugprone-unused-raii): a request sends on construction.
    VESKHttpRequest(std::move(callback), Constants::RemoveMyData, "{}");
    logAnalyticsEvents("Remove Me", true);
}

} // namespace zentiq
