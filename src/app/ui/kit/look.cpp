/*
 * Works out the dialog scale from the display's aspect, and the banner's strip from a global flag.
 */
#include "app/ui/kit/look.h"

#include "app/globals.h"
#include "engine/scene/stage.h"

namespace zentiq {

float dialogScale() {
    // The aspect is height over width: 20:9 gives 0.8, and 4:3 is capped at 1.
    return std::min(16.0f / 9 / stage().aspect(), 1.0f);
}

Insets bannerInsets() {
    return globals().isTopBanner ? Insets{.top = Metrics::bannerHeight} : Insets{.bottom = Metrics::bannerHeight};
}

} // namespace zentiq
