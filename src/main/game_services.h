#pragma once

namespace zentiq {

/// The game's own services, in the order they are made. Each may use those above it, also while it is destroyed.
struct GameServices {
    // State and storage

    // Look and sound

    // Rules

    // Online and ads
};

} // namespace zentiq
