#pragma once

#include "platform/base/Members.h"
#include <cmath>

namespace Taleon {

/// A point, size or direction. In the scene, y points up.
struct Vector2 {
    float X = 0;
    float Y = 0;

    constexpr Vector2() = default;
    template <class A, class B>
    constexpr Vector2(A x, B y) : X(float(x)), Y(float(y)) {}

    float Magnitude() const { return std::hypot(X, Y); }

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }

    static constexpr auto FIELDS = Fields(FIELD(X), FIELD(Y));
};

/// A position or scale as stored data carries it. The scene ignores Z.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {X, Y}; }

    static constexpr auto FIELDS = Fields(FIELD(X), FIELD(Y), FIELD(Z));
};

/// X and Y are the bottom left corner.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr bool Contains(Vector2 point) const {
        return point.X >= X && point.X < X + Width && point.Y >= Y && point.Y < Y + Height;
    }
};

struct Borders {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    constexpr bool operator==(const Borders&) const = default;
};

} // namespace Taleon
