#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq::inspect {

/// Pieces under `root` that get in each other's way, as a player would see them: a swelling button out of its row or
/// over another, text over a button, text across a frame, sparkles drawn over text.
std::vector<std::string> crowdedPieces(Node& root);

} // namespace zentiq::inspect
