/*
 * Declares the call that registers the game's scenes with a stage.
 */
#pragma once

#include "engine/scene/stage.h"

namespace zentiq {

void addScenes(engine::Stage& stage);

} // namespace zentiq
