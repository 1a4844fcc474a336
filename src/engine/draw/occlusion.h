#pragma once

#include "engine/draw/draw_list.h"

namespace zentiq::engine {

/// Leaves out every triangle that a later opaque plain rectangle of at least `smallestCover` square pixels hides
/// whole, such as the board under a dialog's panel. The picture stays the same.
void dropHidden(DrawList& list, float smallestCover);

} // namespace zentiq::engine
