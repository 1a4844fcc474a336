#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/sprite.h"

namespace zentiq::engine {

class Node;

/// Draws what the canvas shows within `area` into a picture.
Bitmap captureCanvas(const Rect& area, float pixelsPerUnit = 1);
/// Draws one node and its children alone, over black, wherever on or off the canvas it is.
Bitmap captureNode(const Node& node, float pixelsPerUnit = 1);
/// A packaged SVG as a picture of its own size.
Bitmap rasterise(Sprite sprite);

} // namespace zentiq::engine
