/*
 * Takes the Android review prompt from requesting its info, through launching it, to the store
 * page as a fallback. The fallback is a timed task that a pause or a loss of focus cancels.
 */
#include "online/popups/in_app_review_android.h"

#include "app/constants.h"
#include "app/outside_links.h"
#include "platform/lifecycle.h"

namespace zentiq {
namespace {

constexpr double promptPatience = 10;

void openStorePage() {
    OutsideLinks::open(Constants::playStoreAppUrl());
}

} // namespace

InAppReviewAndroid::InAppReviewAndroid() {
    // The store never says whether it showed the prompt. Losing the screen is the only sign that it did.
    const Callback<> onPromptShown{this, [this] { fallback.cancel(); }};
    platform::Lifecycle::instance().onFocusLost.connect(onPromptShown);
    platform::Lifecycle::instance().onPause.connect(onPromptShown);
}

bool InAppReviewAndroid::prepare() {
    InAppReviewAndroid* review = tryInstance();
    if (review)
        review->initFlow();
    return review != nullptr;
}

void InAppReviewAndroid::initFlow() {
    if (std::exchange(requestSend, true))
        return;
    platform::StoreReview::instance().requestReviewInfo(
        {this, [this](const std::optional<platform::ReviewInfo>& info) { playReviewInfo = info; }});
}

void InAppReviewAndroid::showNativeDialog() {
    // The info is taken out as it is read, so one request serves one launch, and a later call
    // returns here.
    const auto info = std::exchange(playReviewInfo, std::nullopt);
    if (!info)
        return;
    // The timer starts before the launch, so that a callback arriving at once already finds it
    // there to cancel.
    fallback = after(promptPatience, openStorePage);
    platform::StoreReview::instance().launchReview(*info, {this, &InAppReviewAndroid::onLaunchDone});
}

void InAppReviewAndroid::onLaunchDone(bool succeeded) {
    if (succeeded)
        return;
    // Left running, the timer would open the store page a second time.
    fallback.cancel();
    openStorePage();
}

} // namespace zentiq
