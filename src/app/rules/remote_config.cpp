/*
 * Copies feature rows from the local database into the global state, and decides when the backend
 * is asked for newer rows. The copying is done by setupRemoteConfigs, which reads what is stored
 * and makes no request. APIScheduler does the asking: it is throttled, and it puts its questions
 * to doCallAPI, which also records that a call was claimed. A newly fetched row therefore affects
 * these settings only when setupRemoteConfigs next runs.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "online/backend/vesk_http_request.h"

namespace zentiq {

namespace {

constexpr double scheduleIntervalSeconds = 60;
constexpr int lastVersionWithOldAbbreviations = 204;

bool isOn(std::string_view tag) {
    return tagNumber(tag) > 0;
}

// A missing row is not treated alike throughout: the merge count keeps its earlier value, while
// the flags for videos and banners turn off.
void applyAdSettings(Globals& state) {
    if (const auto row = app().GetFeaturesConfig(FeaturesTypes::INTERSTITIAL_ADS))
        state.adBreakMinMergeCount = tagNumber(row->tag5);
    const auto videos = app().GetFeaturesConfig(FeaturesTypes::REWARDED_ADS);
    state.doContinueGameOnRV = videos && isOn(videos->tag2);
    const auto banners = app().GetFeaturesConfig(FeaturesTypes::BANNERS_ADS);
    state.isTopBanner = banners && isOn(banners->tag1);
    state.isAdaptivebanner = banners && isOn(banners->tag2);
}

void applyPrices(Globals& state) {
    if (const auto row = app().GetFeaturesConfig(FeaturesTypes::PowerUpCosts)) {
        state.hammerCostInc = tagNumber(row->tag1);
        state.swapCostInc = tagNumber(row->tag2);
        state.bombCostInc = tagNumber(row->tag3);
        state.block2xCostInc = tagNumber(row->tag4);
        state.shuffleCostInc = tagNumber(row->tag5);
    }
}

// Wallpapers are on when the row is missing, the opposite of the banner flags, so only a row whose
// tag5 is not positive turns them off.
void applyLooks(Globals& state) {
    const auto themes = app().GetFeaturesConfig(FeaturesTypes::ColorThemes);
    state.isWallpaperFeatureActive = !themes || isOn(themes->tag5);
    if (app().isFeatureAvailable(FeaturesTypes::BlockAbbreviation)) {
        const auto row = app().GetFeaturesConfig(FeaturesTypes::BlockAbbreviation);
        state.blockNumberCorrection = isOn(row->tag1);
        state.isNewBlockTextAbbreviation = isOn(row->tag2);
    }
    // Must come after the row is applied, because it overrides tag2. An install version of 205
    // gets the new abbreviations whatever the row says, while 204 keeps the row's choice.
    if (profile().installVersion > lastVersionWithOldAbbreviations)
        state.isNewBlockTextAbbreviation = true;
}

} // namespace

std::optional<FeaturesConfig> AppManager::GetFeaturesConfig(int type) {
    return database().GetFeaturesConfig(type);
}

bool AppManager::isFeatureAvailable(int type) {
    const auto row = GetFeaturesConfig(type);
    return row && row->status > 0 && now() > row->actDt;
}

// One try block covers the three steps, so a throw in applyPrices leaves the ad settings applied
// and the looks as they were.
void AppManager::setupRemoteConfigs() {
    try {
        applyAdSettings(globals());
        applyPrices(globals());
        applyLooks(globals());
    } catch (const std::exception& error) {
        log::error("Catched Exception:{}", error.what());
    }
}

void AppManager::APIScheduler() {
    if ((now() - globals().lastAPISchRunDT).totalSeconds() < scheduleIntervalSeconds)
        return;
    // Marked before the work, so a throw further down does not bring the next call straight back
    // here.
    globals().lastAPISchRunDT = now();

    if (doCallAPI(FeaturesTypes::FeaturesConfig))
        getFeaturesConfigFromCloud(false);
    // The second question is put only if the first is answered yes, so the UserProgress row keeps
    // its date while SqlsDef is not due.
    if (doCallAPI(FeaturesTypes::SqlsDef) && doCallAPI(FeaturesTypes::UserProgress))
        locateIfUnknown();
    prefs().flush();
}

// Asking is also claiming: a yes for a stored row restarts its interval. Ask only when the call
// will really follow.
bool AppManager::doCallAPI(int fcType) {
    auto row = GetFeaturesConfig(fcType);
    // Without this exception, a database that lost the row could never get it back.
    if (!row)
        return fcType == FeaturesTypes::FeaturesConfig;
    if (!row->isDue(row->dt, now()) || !Utillites::isInternetAvailable())
        return false;
    row->dt = now();
    // The result is ignored on purpose of the flow: a date that cannot be stored does not hold the
    // call back.
    tryStore([&] { database().SaveFeaturesConfig(*row); });
    return true;
}

void AppManager::getFeaturesConfigFromCloud(bool onlyFetchDailyRewards) {
    // The newest stored timestamp tells the backend what is already here. An empty table sends the
    // default date instead.
    const auto newest = database().GetFeaturesConfigMaxTs();
    const auto request = Json::object({{"updatedAt", newest ? newest->updatedAt : Constants::DefaultDateTime},
                                       {"onlyDR", onlyFetchDailyRewards ? "True" : "False"}});
    VESKHttpRequest({}, Constants::GetConfigs, request.dump());
}

// Runs the statements in the order the database returns them. Nothing is caught here, so one that
// throws ends the loop and reaches the caller.
void AppManager::runSqls() {
    for (const auto& statement : database().GetSqlsDef())
        database().ExecuteSql(statement.sqlText);
}

} // namespace zentiq
