/*
 * Implements the rotation math and the few vector and rectangle operations too long for the
 * header. Rotations are built from an axis and angle, from Euler angles or from a facing
 * direction, and are combined and applied as quaternions. EulerAngles and LookRotation normalize
 * their results or input, so rounding error does not build up through them.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about up gives about (0, 0.707, 0, 0.707).
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Rotating z, then x, then y is the product y * x * z.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    // The product applies b first, then a, so swapping the operands generally gives another
    // rotation.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    // Expands q * v * inverse(q) into two cross products; it holds only for a unit q.
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 when 360 is added; this brings it to 0
    // and keeps the range half-open.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): pitch about x from the rotated forward and up, then yaw and roll.
    const Quaternion q = Normalized();
    // Rounding can push the sine just past 1, where asin gives NaN, hence the clamp.
    const float sinPitch = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float pitch, yaw, roll;
    // Within about 0.26 degrees of vertical, yaw and roll turn about the same axis and cannot be
    // told apart: Euler(90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sinPitch) > 0.99999f) {
        // Looking straight up or down: roll folds into yaw.
        pitch = std::copysign(90.0f, sinPitch);
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        roll = 0;
    } else {
        // asin stays within 90 degrees of level, so a steeper pitch comes back as an equal
        // rotation: Euler(100, 0, 0) reads as (80, 180, 180).
        pitch = std::asin(sinPitch) * kRadToDeg;
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-10f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::Forward(), f);  // forward parallel to up
    r = r.Normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component chosen to be large, which keeps s at about 2
    // or more. Facing (0, 0, -1), w is 0 and the y branch gives (0, 1, 0, 0) with s = 4.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Rect Rect::Overlap(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width), top = std::min(y + height, other.y + other.height);
    // Clamped so that rectangles apart from each other give zero, not a negative size. {0, 0, 10,
    // 10} and {6, -2, 10, 5} give {6, 0, 4, 3}.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace engine
