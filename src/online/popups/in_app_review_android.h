#pragma once

#include "app/common.h"
#include "platform/store_review.h"

namespace zentiq {

/// Asks for the store's own review prompt, and opens the store page when that fails or shows nothing.
class InAppReviewAndroid : public Owner, public Instance<InAppReviewAndroid> {
public:
    InAppReviewAndroid();

    /// `initFlow` on the scene's review object; false when it has none.
    static bool prepare();
    /// Prepares the prompt; only the first call counts.
    void initFlow();
    /// Does nothing unless the prompt has been prepared.
    void showNativeDialog();

private:
    void onLaunchDone(bool succeeded);

    std::optional<platform::ReviewInfo> playReviewInfo;
    bool requestSend = false;
    Task fallback;
};

} // namespace zentiq
