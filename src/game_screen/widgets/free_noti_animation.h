#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

/// The swinging "FREE" tag of a video button. It floats on its parent's top right corner, hidden until it starts.
class FreeNotiAnimation : public Node {
public:
    FreeNotiAnimation();

    /// Swings while a video can be shown and the device is online. Returns whether it swings.
    bool checkVideoAdAndShowFree();
    bool runNotiAnim();
    /// The tag stays visible.
    void stopAnim();

private:
    void swing(float side);

    Node* freeRect = nullptr;
    bool isAnimRunning = false;
    float freeOrgRotation = 0;
};

} // namespace zentiq
