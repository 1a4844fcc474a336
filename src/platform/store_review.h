#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <optional>
#include <string>

namespace zentiq::platform {

/// The store's permission to show its prompt once.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app review prompt. Every answer comes on a later frame.
class StoreReview : public engine::Instance<StoreReview> {
public:
    virtual ~StoreReview() = default;

    /// Gives nothing on an error.
    virtual void requestReviewInfo(engine::Callback<const std::optional<ReviewInfo>&> onInfo) = 0;
    /// `onDone` gets false on an error. True does not mean that the prompt appeared: the store rations it.
    virtual void launchReview(const ReviewInfo& info, engine::Callback<bool> onDone) = 0;
};

} // namespace zentiq::platform
