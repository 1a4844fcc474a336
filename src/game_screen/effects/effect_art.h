#pragma once

#include "engine/draw/sprite.h"

/// The pictures of the power-ups' effects, 256x256.
namespace zentiq::art {

inline constexpr engine::Sprite impact{"powerups/impact"};
inline constexpr engine::Sprite crack{"powerups/crack"};

// White, for tinting.
inline constexpr engine::Sprite ring{"powerups/ring"};
inline constexpr engine::Sprite puff{"powerups/puff"};
inline constexpr engine::Sprite marquee{"powerups/marquee"};
inline constexpr engine::Sprite countdown{"powerups/countdown"};

} // namespace zentiq::art
