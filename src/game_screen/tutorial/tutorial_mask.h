#pragma once

#include "app/common.h"
#include "engine/widgets/panel.h"

namespace zentiq {

/// Dims the scene around a hole. The pointer gets through the hole only once it has closed in on its target.
class TutorialMask : public CutoutMask {
public:
    TutorialMask();

    /// `position` is on the canvas. A round hole gets a ring.
    void Set(Vec2 position, Vec2 size, bool round);
    /// Opens the hole until nothing is dimmed, and stops the pointer everywhere.
    void HideCutout();
    /// Fades away, and stops the pointer no more.
    void Hide();

protected:
    bool contains(Vec2 local) const override;

private:
    void scaleHole(float scale);
    Tween tweenHole(float scale, Ease curve);

    Node* circularFrame = nullptr;
    Rect cutout;
    float cutoutScale = 1;
    bool letsPointerThrough = false;
};

} // namespace zentiq
