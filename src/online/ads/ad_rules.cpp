/*
 * Paces the level-end ads by remote rules and keeps the counts those rules are weighed against.
 * UpdatePrefsOnLevelEnd adds a finished level and its time to the preferences, didShowLEAD
 * compares them with the rule that getLEAD finds, and SetLevelCompleteAdvertStatus and AdsManager
 * set them back after an ad. The daily video quota and the video switches come from the
 * REWARDED_ADS row.
 */
#include "app/app_manager.h"
#include "app/features_types.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "online/ads/lead.h"
#include "online/ads/pacing.h"
#include "rewards/calendar.h"

namespace zentiq {
namespace {

using namespace AdPacing;

constexpr int defaultDailyVideoQuota = 50;
constexpr int interstitialShown = 1;

LEAD readRule(const Json& rule) {
    return {
        .id = rule["id"].asInt(),
        .fromLevel = rule["fromLevel"].asInt(),
        .toLevel = rule["toLevel"].asInt(),
        .minLevel = rule["minLevel"].asInt(),
        .maxLevel = rule["maxLevel"].asInt(),
        .minTime = rule["minTime"].asInt(),
        .adType = rule["adType"].asString(),
    };
}

} // namespace

// The first rule in array order that fits wins, and both ends of its range count, so overlapping
// ranges depend on their order in the remote row. No row and no match give nullopt, while a tag
// that is not an array throws.
std::optional<LEAD> AppManager::getLEAD(int levelNo, std::string_view adType) {
    const auto row = GetFeaturesConfig(FeaturesTypes::LEAD);
    if (!row)
        return std::nullopt;
    const auto rules = Json::parse(row->tag1);
    if (!rules || !rules->isArray())
        throw std::runtime_error("The level-end ad rules are not a JSON array");
    for (const Json& item : rules->items()) {
        if (LEAD rule = readRule(item); rule.fromLevel <= levelNo && levelNo <= rule.toLevel && rule.adType == adType)
            return rule;
    }
    return std::nullopt;
}

// Reaching maxLevel is enough by itself; below it, minLevel and minTime must both be met. With 2,
// 5 and 90 for minLevel, maxLevel and minTime, three levels and 60 seconds give false, three
// levels and 90 seconds give true, and five levels give true after any time.
bool AppManager::didShowLEAD(int levelNo, std::string_view adType) {
    const auto rule = getLEAD(levelNo, adType);
    if (!rule)
        return false;
    const bool isVideo = adType == "RV";
    const int levels = prefs().getInt(isVideo ? PrefKeys::levelSinceLastRV : PrefKeys::levelSinceLastAd);
    // A video's wait runs by the clock, while an interstitial's is the sum of the times given to
    // UpdatePrefsOnLevelEnd.
    const double time = isVideo ? secondsSince(PrefKeys::lastTimeRVShown) : prefs().getInt(PrefKeys::timeSinceLastAd);
    return levels >= rule->maxLevel || (levels >= rule->minLevel && time >= rule->minTime);
}

void AppManager::SetLevelCompleteAdvertStatus(int type) {
    if (type != interstitialShown)
        return;
    prefs().setInt(PrefKeys::levelSinceLastAd, 0);
    prefs().setInt(PrefKeys::timeSinceLastAd, 0);
}

bool AppManager::GetLevelCompleteAdvertStatus() const {
    return !isAdFree();
}

void AppManager::UpdatePrefsOnLevelEnd(int time) {
    addToPreference(PrefKeys::levelSinceLastAd, 1);
    addToPreference(PrefKeys::timeSinceLastAd, time);
    addToPreference(PrefKeys::levelSinceLastRV, 1);
}

void AppManager::setUserReview() {
    prefs().setInt(PrefKeys::isReview, 1);
}

bool AppManager::isRVQuotaAvailable() {
    // Only a later date starts a new count, so that setting the clock back earns no videos.
    if (calendar::isBeforeToday(prefs().getDateTime(PrefKeys::lastTimeRVShown)))
        prefs().setInt(PrefKeys::todayRvCount, 0);
    // The comparison is strict: with a quota of 50, a count of 49 admits one more video and 50
    // refuses.
    return prefs().getInt(PrefKeys::todayRvCount) <
           remoteNumber(FeaturesTypes::REWARDED_ADS, &FeaturesConfig::tag1, defaultDailyVideoQuota);
}

void AppManager::updateTodayRvCount() {
    addToPreference(PrefKeys::todayRvCount, 1);
}

bool AppManager::doShowRVInGame() const {
    return remoteNumber(FeaturesTypes::REWARDED_ADS, &FeaturesConfig::tag4) > 0;
}

bool AppManager::doShowFreeOnShop() const {
    return remoteNumber(FeaturesTypes::REWARDED_ADS, &FeaturesConfig::tag5) > 0;
}

std::string AppManager::getVideoAdCounter() const {
    return "Free";
}

} // namespace zentiq
