#pragma once

#include <algorithm>
#include <cmath>

namespace zentiq::engine {

/// Canvas units in one world unit.
inline constexpr float worldUnit = 192;

constexpr float radians(float degrees) {
    return degrees * 3.14159265358979f / 180;
}

/// A point, offset or size. On the canvas y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    float length() const { return std::sqrt(x * x + y * y); }

    /// The unit vector `degrees` anticlockwise from the x axis.
    static Vec2 atAngle(float degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

constexpr float mix(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float each) { return {each, each, each, each}; }
    static constexpr Insets xy(float sides, float ends) { return {sides, ends, sides, ends}; }
    constexpr Vec2 total() const { return {left + right, top + bottom}; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr Rect inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
    constexpr Vec2 nearest(Vec2 p) const {
        return {std::max(min.x, std::min(p.x, max.x)), std::max(min.y, std::min(p.y, max.y))};
    }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// Where something sits in a box. The numbers travel in records, so the order is fixed.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// The alignment as a share of the box: (0, 0) is its lower left corner and (1, 1) its upper right.
constexpr Vec2 fractionOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Vec2 scale() const { return {xAxis.length(), yAxis.length()}; }

    /// The point that maps to `p`; the origin when the transform is squashed flat.
    constexpr Vec2 unapply(Vec2 p) const {
        const float area = determinant();
        const Vec2 q = p - origin;
        return area == 0 ? Vec2{} : Vec2{q.x * yAxis.y - q.y * yAxis.x, q.y * xAxis.x - q.x * xAxis.y} / area;
    }

    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::around((*this)(rect.centre()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                     std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
    }
};

} // namespace zentiq::engine
