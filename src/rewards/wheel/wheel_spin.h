#pragma once

#include <array>

namespace zentiq {

inline constexpr int wheelSectors = 8;
inline constexpr int sectorDegrees = 360 / wheelSectors;

/// Alternately above and below `base`, each pair further from it than the last, so that they average `base`.
std::array<int, wheelSectors> wheelPrizes(int base);
/// Sector i lies at i sector widths anticlockwise from the right, and the pointer is at the top.
int sectorUnderPointer(int wheelAngle);

/// How the wheel turns: at full speed until it has a target and has passed it once, then slowing for one more turn.
class WheelSpin {
public:
    static constexpr float max_Spped = 120;

    void aimAt(float finalAngle);
    /// One frame.
    void advance(float seconds);

    /// Degrees anticlockwise, from 0 to below 360.
    float angle() const { return angle_; }
    bool isAtRest() const { return hasTarget && degreesLeft <= 0; }

private:
    float angle_ = 0;
    float speed = max_Spped;
    bool hasTarget = false;
    float target = 0;
    float degreesLeft = 0;
};

} // namespace zentiq
