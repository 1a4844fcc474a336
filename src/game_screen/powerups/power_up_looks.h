#pragma once

#include "app/ui/art.h"
#include "app/ui/kit/look.h"

namespace zentiq {

/// How a power-up presents itself, on its overlay and wherever it is offered.
struct PowerUpLook {
    std::string_view title;
    std::string_view hint;
    Sprite icon;
    Color accent;
};

namespace looks {

inline constexpr PowerUpLook hammer{"HAMMER", "Tap a block to smash it", art::hammer, palette::gold};
inline constexpr PowerUpLook swap{"SWAP", "Tap two blocks to swap them", art::swap, palette::diamond};
inline constexpr PowerUpLook bomb{"BOMB", "Drag the bomb, or tap a block", art::bomb, Color::hex(0xFF8A5C)};
inline constexpr PowerUpLook block2x{"DOUBLE", "Tap a block to double it", art::times2, Color::hex(0x6BF0B4)};
inline constexpr PowerUpLook shuffle{"SHUFFLE", "", art::shuffle, Color::hex(0xFF9BE0)};

} // namespace looks
} // namespace zentiq
