#pragma once

namespace zentiq {

/// The stand-ins for everything beyond the device. They exist before the launch, so a test can prepare them.
struct OutsideServices {
    // Backend and sign-in

    // Analytics and push

    // Ads

    // Store and sharing
};

} // namespace zentiq
