/*
 * Decides whether a block may be offered for doubling, and on what terms. Showing an offer stores
 * the earliest time of the next one, which getDoubleUpOffer checks before it reads the remote
 * settings.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "platform/parse.h"
#include "rewards/calendar.h"

namespace zentiq {

namespace {

constexpr auto nextOfferKey = "DoubleUpShownDt";
constexpr int defaultTimerSec = 10;
constexpr int defaultCost = 150;

} // namespace

DoubleUpOffer AppManager::getDoubleUpOffer() {
    const int highestExp = profile().exp;
    // These values stand for a fresh install. Later the cost is replaced in any case, and the rest
    // when a row exists and the waiting time is over.
    DoubleUpOffer offer{.exp = platform::addClamped(highestExp, -1), .timerSec = defaultTimerSec, .cost = defaultCost};
    if (calendar::isJustInstalled())
        return offer;

    const auto row = GetFeaturesConfig(FeaturesTypes::DoubleUpFeature);
    if (row && now() > prefs().getDateTime(nextOfferKey)) {
        offer.isActive = row->status > 0 || uiGlobals().isBlockDoubleUpTestActive;
        // With a highest exponent of 12 and a first tag of 2, the offer is for exponent 10.
        offer.exp = platform::clampToInt(int64_t{highestExp} - tagNumber(row->tag1));
        offer.timerSec = tagNumber(row->tag2);
        offer.timeIntvlSec = tagNumber(row->tag3);
    }
    offer.cost = getPowerUpCost(highestExp, PowerUpTypes::HAMMER);
    return offer;
}

void AppManager::onBlockDoubleUpOfferShown(const DoubleUpOffer& doubleUpOffer) {
    logAnalyticsEvents("DU_Offers", true);
    prefs().setDateTime(nextOfferKey, now().addSeconds(doubleUpOffer.timeIntvlSec));
}

void AppManager::onBlockDoubleUp(int) {
    logAnalyticsEvents("GP_Doubleup", true);
}

} // namespace zentiq
