#pragma once

namespace zentiq::engine {

/// Maps the share of a tween's time that has passed to the share of its way.
struct Ease {
    enum class Curve { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Back, Elastic, Bounce, Punch };
    enum class Side { In, Out, InOut };

    Curve curve = Curve::Linear;
    Side side = Side::In;
    /// Scales how far Back and Elastic swing past their end.
    float overshoot = 1;
    /// The length of one Elastic swing, as a share of the tween.
    float period = 0.3f;

    constexpr Ease withOvershoot(float value) const { return {curve, side, value, period}; }
    constexpr Ease withPeriod(float value) const { return {curve, side, overshoot, value}; }
    float operator()(float t) const;
};

namespace ease {

inline constexpr Ease linear{};
inline constexpr Ease inSine{Ease::Curve::Sine, Ease::Side::In};
inline constexpr Ease outSine{Ease::Curve::Sine, Ease::Side::Out};
inline constexpr Ease inOutSine{Ease::Curve::Sine, Ease::Side::InOut};
inline constexpr Ease inQuad{Ease::Curve::Quad, Ease::Side::In};
inline constexpr Ease outQuad{Ease::Curve::Quad, Ease::Side::Out};
inline constexpr Ease inOutQuad{Ease::Curve::Quad, Ease::Side::InOut};
inline constexpr Ease inCubic{Ease::Curve::Cubic, Ease::Side::In};
inline constexpr Ease outCubic{Ease::Curve::Cubic, Ease::Side::Out};
inline constexpr Ease inQuart{Ease::Curve::Quart, Ease::Side::In};
inline constexpr Ease outQuart{Ease::Curve::Quart, Ease::Side::Out};
inline constexpr Ease inOutQuart{Ease::Curve::Quart, Ease::Side::InOut};
inline constexpr Ease inQuint{Ease::Curve::Quint, Ease::Side::In};
inline constexpr Ease outExpo{Ease::Curve::Expo, Ease::Side::Out};
inline constexpr Ease inBack{Ease::Curve::Back, Ease::Side::In};
inline constexpr Ease outBack{Ease::Curve::Back, Ease::Side::Out};
inline constexpr Ease outElastic{Ease::Curve::Elastic, Ease::Side::Out};
inline constexpr Ease inOutElastic{Ease::Curve::Elastic, Ease::Side::InOut};
inline constexpr Ease outBounce{Ease::Curve::Bounce, Ease::Side::Out};
/// Swings out to the target and shudders back to where it began.
inline constexpr Ease punch{Ease::Curve::Punch};

} // namespace ease
} // namespace zentiq::engine
