#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// The direction of a stroke given in display pixels, y up. One too short to have any is a tap: `Swipe::None`.
Swipe classifySwipe(Vec2 stroke);

/// Fills its parent and reports every stroke that begins on it.
class SwipeDetector : public Node {
public:
    explicit SwipeDetector(std::function<void(Swipe)> onSwipe);

    void onPress() override;
    void onRelease() override;

private:
    std::function<void(Swipe)> onSwipe;
    Vec2 firstPressPos;
};

} // namespace zentiq
