/*
 * Decides when to ask the player for a review, a login or a share, and remembers what was asked.
 * `getPopUp` walks a rotation of three kinds, spaced by time, while the rate popup has conditions
 * of its own that are checked on a merge. Both paths report back through `recordShowing`, so each
 * knows of the other's last popup. The limits advance only when the caller reports the outcome,
 * through `performActionOnPopUp` or the two `onNativeRatePopUp` methods. The name changer runs on
 * a separate timer.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/records/pop_up.h"
#include "app/utillites.h"
#include "platform/parse.h"
#include "platform/social_login.h"

#include <algorithm>

namespace zentiq {

namespace {

constexpr auto ratePopUpKey = "RatePopUp";
constexpr auto rateCancelledKey = "NativeRatePopupDt";
constexpr auto nameChangerKey = "NameChangerPopupDt";

constexpr int rateNotShown = 1;
constexpr int rateShown = 2;
constexpr int lastExpWithoutRatePopUp = 10;
/// A player who gave this many stars is asked again by the rotation.
constexpr int undecidedStars = 4;

constexpr double quietMinutesAfterInstall = 10;
constexpr double minutesBetweenPopUps = 360;
constexpr double minutesBetweenReviewAndRate = 10;
constexpr int hoursBeforeAskingAgain = 48;

struct PopUpKind {
    std::string_view type;
    int feature;
    const char* button;
    const char* acceptedEvent;
};

constexpr std::array<PopUpKind, 3> rotation{{
    {PopUpType::APP_REVIEW, FeaturesTypes::APP_REVIEW, "Rate 5 Star", "Review_Popup"},
    {PopUpType::FB_LOGIN, FeaturesTypes::FACEBOOK_LOGIN, "Facebook Login", "FB_Login_PopUp"},
    {PopUpType::SHARE, FeaturesTypes::SHARE, "Share Now", "Share_PopUp"},
}};

// Gives null for a type outside the rotation, such as the empty type when no popup is on record.
const PopUpKind* kindOf(std::string_view type) {
    const auto* kind = std::ranges::find(rotation, type, &PopUpKind::type);
    return kind == rotation.end() ? nullptr : kind;
}

struct LastPopUp {
    std::string type;
    double minutesAgo;
};

LastPopUp lastPopUp() {
    const DateTime time = now();
    // An unknown last popup counts as 30 days old, well past every spacing limit used here.
    const DateTime longAgo = time.addDays(-30);
    const bool known = prefs().has(PrefKeys::lastPopUpDt) && prefs().has(PrefKeys::lastPopUpType);
    const DateTime shown = known ? prefs().getDateTime(PrefKeys::lastPopUpDt, longAgo) : longAgo;
    return {known ? prefs().getString(PrefKeys::lastPopUpType) : "", (time - shown).totalMinutes()};
}

void recordShowing(const PopUp& popUp) {
    prefs().setDateTime(PrefKeys::lastPopUpDt, now());
    prefs().setString(PrefKeys::lastPopUpType, popUp.PopUpType);
    // The type itself is the key of its counter, which `GetPopUpByType` reads back, so no other
    // preference may have that name.
    prefs().setInt(popUp.PopUpType, platform::addClamped(popUp.popupCount, 1));
    prefs().flush();
}

bool isAlreadyDone(std::string_view type) {
    // Sharing has no such end state; it can return until its count passes the limit.
    return (type == PopUpType::APP_REVIEW && prefs().getInt(PrefKeys::isReview) != 0) ||
           (type == PopUpType::FB_LOGIN && platform::SocialLogin::instance().isLoggedIn());
}

void fillTexts(PopUp& popUp, const PopUpKind& kind, const FeaturesConfig& row) {
    const bool namesStore = kind.type == PopUpType::APP_REVIEW;
    popUp.Title = namesStore ? platform::replaceAll(row.tag4, "Store?", "Play Store?") : row.tag4;
    popUp.Message = row.tag5;
    popUp.BtnOkText = kind.button;
}

PopUp nextInRotation(std::string_view lastType) {
    const PopUpKind* last = kindOf(lastType);
    // After the login at index 1 the search goes to 2, then 0. Without a known last type it starts
    // at 0 and tries all three.
    const size_t first = last ? last - rotation.data() + 1 : 0;
    for (size_t step = 0; step < rotation.size(); ++step) {
        const PopUpKind& kind = rotation[(first + step) % rotation.size()];
        // Coming round to the last kind means the others had nothing to show. The result is then
        // empty, so the rotation doesn't repeat a kind twice in a row.
        if (&kind == last)
            break;
        if (auto popUp = app().GetPopUpByType(std::string(kind.type)); popUp.doShow)
            return popUp;
    }
    return {};
}

} // namespace

PopUp AppManager::getPopUp() {
    try {
        const LastPopUp last = lastPopUp();
        // Both limits are strict: after a popup at 12:00, the rotation is still silent at exactly
        // 18:00.
        if ((now() - Utillites::installTime()).totalMinutes() > quietMinutesAfterInstall &&
            last.minutesAgo > minutesBetweenPopUps)
            return nextInRotation(last.type);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
    return {};
}

PopUp AppManager::GetPopUpByType(const std::string& popUptype) {
    PopUp popUp{.PopUpType = popUptype, .popupCount = prefs().getInt(popUptype)};
    const PopUpKind* kind = kindOf(popUptype);
    // Returning here leaves `doShow` false, which makes the rotation try its next kind.
    if (!kind || isAlreadyDone(popUptype))
        return popUp;
    if (const auto row = GetFeaturesConfig(kind->feature)) {
        fillTexts(popUp, *kind, *row);
        // A `tag3` of "2" lets the counts 0, 1 and 2 through. An empty tag reads as 0 and still
        // allows the first showing.
        popUp.doShow = isFeatureAvailable(kind->feature) && popUp.popupCount <= tagNumber(row->tag3);
    }
    return popUp;
}

void AppManager::performActionOnPopUp(const PopUp& popUp) {
    // Accepting takes the review out of the rotation for good, while declining only counts as a
    // showing.
    if (popUp.BtnOkPressed && popUp.PopUpType == PopUpType::APP_REVIEW)
        prefs().setInt(PrefKeys::isReview, 1);
    recordShowing(popUp);
    if (const PopUpKind* kind = kindOf(popUp.PopUpType); kind && popUp.BtnOkPressed)
        logAnalyticsEvents(kind->acceptedEvent, true);
}

bool AppManager::doShowRatePopUpOnMerge() {
    // Exponent 11 is the first that qualifies. Once the state is `rateShown` the answer stays no,
    // whereas a cancel blocks for only 48 hours.
    if (profile().exp <= lastExpWithoutRatePopUp || prefs().getInt(ratePopUpKey, rateNotShown) != rateNotShown ||
        !isTime(rateCancelledKey, hoursBeforeAskingAgain))
        return false;
    const LastPopUp last = lastPopUp();
    // Only a review popup from the last 10 minutes holds this one back; a login or share popup
    // doesn't, however recent.
    return last.type != PopUpType::APP_REVIEW || last.minutesAgo >= minutesBetweenReviewAndRate;
}

PopUp AppManager::getRatePopUp() {
    const auto row = GetFeaturesConfig(FeaturesTypes::APP_REVIEW);
    if (!row)
        return {};
    // Neither the feature's availability nor its count is checked here; the conditions are in
    // `doShowRatePopUpOnMerge`.
    PopUp popUp{.PopUpType = PopUpType::APP_REVIEW, .doShow = true};
    // `kindOf` can be dereferenced unchecked only because the review is part of `rotation`.
    fillTexts(popUp, *kindOf(popUp.PopUpType), *row);
    log::info("Popup Title: {}", popUp.Title);
    return popUp;
}

void AppManager::onNativeRatePopUpShown(const PopUp& popUp, int stars) {
    logAnalyticsEvents("NativeRate_Show", true);
    prefs().setInt(ratePopUpKey, rateShown);
    if (stars != undecidedStars)
        prefs().setInt(PrefKeys::isReview, 1);
    recordShowing(popUp);
}

void AppManager::onNativeRatePopUpCancel(const PopUp& popUp) {
    logAnalyticsEvents("NativeRate_Cancel", true);
    prefs().setDateTime(rateCancelledKey, now());
    recordShowing(popUp);
}

bool AppManager::isTime(const std::string& key, int diffLimitInHours) {
    // A key that was never written counts as due, and so does a wait of exactly the limit.
    return !prefs().has(key) || (now() - prefs().getDateTime(key)).totalHours() >= diffLimitInHours;
}

bool AppManager::doShowNameChangerPopup() {
    if (!isTime(nameChangerKey, hoursBeforeAskingAgain))
        return false;
    // Saying yes also starts the next wait, so a second call within 48 hours gets no, even if
    // nothing was shown.
    prefs().setDateTime(nameChangerKey, now());
    return true;
}

} // namespace zentiq
