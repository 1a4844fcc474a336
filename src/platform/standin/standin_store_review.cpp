/*
 * Offers the two steps of a store review, each of which can fail as `manner` says. A launch that
 * succeeds shows a sheet in place of the store's prompt.
 */
#include "platform/standin/standin_store_review.h"

#include "platform/lifecycle.h"
#include "platform/standin/sheet.h"

namespace zentiq::platform {

void StandinStoreReview::requestReviewInfo(engine::Callback<const std::optional<ReviewInfo>&> onInfo) {
    notifier.answer(manner, [onInfo](bool fails) { onInfo(fails ? std::nullopt : std::optional(ReviewInfo{})); });
}

void StandinStoreReview::launchReview(const ReviewInfo&, engine::Callback<bool> onDone) {
    notifier.answer(manner, [onDone](bool fails) {
        if (fails)
            return onDone(false);
        // Listeners hear of the lost focus before the sheet appears. onDone(true) waits until the
        // sheet is closed.
        Lifecycle::instance().onFocusLost.emit();
        showSheet({.icon = engine::Sprite::icon("star"),
                   .title = "Review Zentiq",
                   .text = "On a phone the store would ask for your review here. This build sends none.",
                   .cancel = {"onReviewClose", "Close", engine::Callback<>::unowned([onDone] { onDone(true); })}});
    });
}

} // namespace zentiq::platform
