#pragma once

#include "app/common.h"
#include "engine/widgets/image.h"

namespace zentiq {

/// A ring that grows to its full size while it fades, over and over.
class RippleEffectController : public Image {
public:
    RippleEffectController();

    /// Does nothing while it is hidden or running already.
    void startAnim(double delay);
    void stopAnim();

private:
    void ripple();

    bool isAnimRunning = false;
};

} // namespace zentiq
