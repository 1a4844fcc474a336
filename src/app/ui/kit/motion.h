#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

/// The entrance that dialogs give their elements: from nothing, with a bounce. Returns the chain, to go on with.
Tween popIn(Node& node, double delay = 0);
/// Turns clockwise until cancelled.
void spin(Node& node, double secondsPerTurn);

/// Opacity of one picture or label, without its children.
namespace ExtensionMethods {

inline void SetAlpha(Node& element, float alpha) {
    element.setColorAlpha(alpha);
}

inline Tween fadeImageAlpha(Node& image, float to, double time, double delay = 0) {
    return image.tween().delay(delay).colorAlpha(to, time);
}

inline Tween fadeTextAlpha(Node& label, float to, double time, double delay = 0) {
    return fadeImageAlpha(label, to, time, delay);
}

} // namespace ExtensionMethods
} // namespace zentiq
