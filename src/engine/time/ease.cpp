/*
 * Computes tween curves, each written once in its ease-in form. The call operator derives the
 * other sides by mirroring that form and fixes the values at both ends, so the curves themselves
 * need not meet 0 and 1 exactly.
 */
#include "engine/time/ease.h"

#include "engine/base/geometry.h"

namespace zentiq::engine {
namespace {

constexpr float pi = radians(180);

// With a period of 0.3 the value first crosses the target at 0.075 and swings past it around 0.15,
// where `overshoot` has taken full effect.
float elasticOut(float t, float overshoot, float period) {
    // The approach keeps its full size; only the swings after it are scaled.
    const float swing = mix(1, overshoot, std::min(t / (period / 2), 1.0f));
    return 1 - swing * std::exp2(-10 * t) * std::cos(t * 2 * pi / period);
}

// The first fall and three flights last 1 + 1 + 0.5 + 0.25 = 2.75. At t = 0.5, time is 1.375, so
// 0.375 into the first flight the result is 1 - 0.375 * 0.625, about 0.77.
float bounceOut(float t) {
    // Parabolas of a ball that keeps half its speed at each bounce; time is counted in first falls.
    float time = t * 2.75f;
    if (time < 1)
        return time * time;
    time -= 1;
    float flight = 1;
    while (time > flight && flight > 0.3f) {
        time -= flight;
        flight /= 2;
    }
    return 1 - time * (flight - time);
}

// Reaches 1 at t = 0.1, is back at 0 at 0.2 and swings to about -0.37 at 0.3.
float punch(float t) {
    constexpr float firstPeak = 0.1f;
    const float envelope = t < firstPeak ? 1 : std::pow((1 - t) / (1 - firstPeak), 4.0f);
    return envelope * std::sin(t / firstPeak * pi / 2);
}

float easeIn(const Ease& ease, float t) {
    constexpr float tenPercentBack = 1.70158f;
    switch (ease.curve) {
    case Ease::Curve::Sine: return 1 - std::cos(t * pi / 2);
    case Ease::Curve::Quad: return t * t;
    case Ease::Curve::Cubic: return t * t * t;
    case Ease::Curve::Quart: return t * t * t * t;
    case Ease::Curve::Quint: return t * t * t * t * t;
    case Ease::Curve::Expo: return std::exp2(10 * (t - 1));
    case Ease::Curve::Back: return t * t * (t + tenPercentBack * ease.overshoot * (t - 1));
    case Ease::Curve::Elastic: return 1 - elasticOut(1 - t, ease.overshoot, ease.period);
    case Ease::Curve::Bounce: return 1 - bounceOut(1 - t);
    case Ease::Curve::Punch: return punch(t);
    case Ease::Curve::Linear: break;
    }
    return t;
}

} // namespace

float Ease::operator()(float t) const {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return curve == Curve::Punch ? 0 : 1;
    if (side == Side::In)
        return easeIn(*this, t);
    if (side == Side::Out)
        return 1 - easeIn(*this, 1 - t);
    // For Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? easeIn(*this, 2 * t) / 2 : 1 - easeIn(*this, 2 - 2 * t) / 2;
}

} // namespace zentiq::engine
