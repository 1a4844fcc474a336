#pragma once

#include "engine/draw/draw_list.h"

namespace zentiq::engine {

/// Draws the list in fewer calls: a batch moves back over the batches that it does not overlap, to join an earlier
/// one that it could be drawn with. The picture stays the same. Plain shapes and pictures come in turns (a block, then
/// its figure), and without this each turn would be a call of its own.
void joinBatches(DrawList& list);

} // namespace zentiq::engine
