/*
 * Provides small float value types for positions, rotations, colors and rectangles, passed and
 * returned by value. Angles are taken and returned in degrees and become radians only inside the
 * calculations. Rotating a vector and inverting a rotation both rely on a unit quaternion; a long
 * chain of products drifts from that through rounding, and Normalized restores it.
 */
#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2, Vector2) = default;
};

// Left-handed: +x right, +y up, +z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing; the limit must then be squared too, as 1e-10
    // stands for a length of 1e-5.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // The left operand is a copy, so changing it with += leaves the caller's vector alone.
    friend Vector3 operator+(Vector3 a, Vector3 b) { return a += b; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return a -= b; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return a *= s; }
    friend Vector3 operator*(float s, Vector3 a) { return a *= s; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Exact comparison per component: results that differ only by rounding are unequal.
    friend bool operator==(Vector3, Vector3) = default;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(Up, Forward) is Right, and swapping the two negates it. Parallel
    // vectors give zero, which LookRotation tests for.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Quaternion {
    // The defaults are the identity, so a fresh quaternion rotates nothing.
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Degrees, applied z first, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Forward along `forward`, with `up` as close to up as the forward allows.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    Vector3 EulerAngles() const;  // each in [0, 360)
    // Negating the vector part inverts a unit quaternion only; at any other length the result
    // would also need dividing by the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // Compares components, not rotations: q and -q turn a vector alike yet are unequal.
    friend bool operator==(Quaternion, Quaternion) = default;
};

struct Color {
    // Opaque white by default.
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The left and bottom edges are inside, the right and top are not, so of two rectangles side
    // by side only one holds a point on their shared edge. A rectangle of zero width or height
    // contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The part both cover; of no width or height where they do not meet.
    Rect Overlap(const Rect& other) const;
};

}  // namespace engine
