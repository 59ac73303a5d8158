#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// A 4x4 matrix in column-major order, as the shaders take it. Points are columns: M * p.
struct Matrix4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    // Making one
    static Matrix4 Identity();
    static Matrix4 Translation(engine::Vector3 offset);
    static Matrix4 Rotation(engine::Quaternion rotation);
    static Matrix4 Scaling(engine::Vector3 scale);
    static Matrix4 TranslationRotationScale(engine::Vector3 offset, engine::Quaternion rotation, engine::Vector3 scale);
    // The world placement of a transform, composed down its parents, so skew from a scaled
    // parent is kept exactly.
    static Matrix4 WorldOf(const engine::Transform& transform);
    // From world to the view of a camera at `position` looking along its +z, +y up.
    static Matrix4 View(engine::Vector3 position, engine::Quaternion rotation);
    // Camera space (+z forward) to clip space; `verticalFovDegrees` spans the height.
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    // Pixels of a `width` x `height` target (origin bottom left) to clip space.
    static Matrix4 Pixels(float width, float height);

    // Using one
    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
    engine::Vector3 TransformPoint(engine::Vector3 point) const;           // with the divide by w
    engine::Vector3 TransformDirection(engine::Vector3 direction) const;  // the upper 3x3 only
    // The inverse transpose of the upper 3x3, for normals; column-major.
    std::array<float, 9> NormalMatrix() const;
    float At(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float& At(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
};
