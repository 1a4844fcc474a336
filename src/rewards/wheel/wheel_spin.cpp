#include "rewards/wheel/wheel_spin.h"

#include "platform/parse.h"

#include <cmath>

namespace zentiq {
namespace {

constexpr float prizeSpread = 0.2f;
constexpr int topSector = 2;

constexpr float fullTurn = 360;
/// The wheel has passed its target once it is this far beyond it.
constexpr float passMargin = 2;
constexpr float slowingDistance = fullTurn - passMargin;
constexpr float slowestSpeed = 36;
constexpr float slowingPerFrame = 0.2f;

} // namespace

std::array<int, wheelSectors> wheelPrizes(int base) {
    std::array<int, wheelSectors> prizes{};
    float share = prizeSpread;
    for (size_t index = 0; index < prizes.size(); index += 2, share += prizeSpread) {
        const int difference = static_cast<int>(share * static_cast<float>(base));
        prizes[index] = platform::addClamped(base, difference);
        prizes[index + 1] = base - difference;
    }
    return prizes;
}

int sectorUnderPointer(int wheelAngle) {
    return (topSector + wheelSectors - wheelAngle / sectorDegrees) % wheelSectors;
}

void WheelSpin::aimAt(float finalAngle) {
    hasTarget = true;
    target = finalAngle;
    degreesLeft = std::fmod(target + passMargin - angle_ + fullTurn, fullTurn) + slowingDistance;
}

void WheelSpin::advance(float seconds) {
    const float turn = speed * seconds;
    angle_ = std::fmod(angle_ + turn, fullTurn);
    if (!hasTarget)
        return;
    // Counting the way down, instead of watching for the angle, lets no long frame step over the stop.
    degreesLeft -= turn;
    if (degreesLeft <= 0)
        angle_ = target;
    else if (degreesLeft < slowingDistance && speed > slowestSpeed)
        speed -= slowingPerFrame;
}

} // namespace zentiq
