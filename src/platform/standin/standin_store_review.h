#pragma once

#include "platform/standin/notifier.h"
#include "platform/store_review.h"

namespace zentiq::platform {

/// Shows a sheet where the store would ask for a review.
class StandinStoreReview final : public StoreReview {
public:
    void requestReviewInfo(engine::Callback<const std::optional<ReviewInfo>&> onInfo) override;
    void launchReview(const ReviewInfo& info, engine::Callback<bool> onDone) override;

    Notifier::Manner manner;

private:
    Notifier notifier;
};

} // namespace zentiq::platform
