/*
 * Names the picture that the sign-in dialog shows.
 */
#pragma once

#include "engine/draw/sprite.h"

namespace zentiq::art {

inline constexpr engine::Sprite friends{"features/friends"};

} // namespace zentiq::art
