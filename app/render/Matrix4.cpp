/*
 * Builds the transforms that take points from object space through world and camera space to clip
 * space, and applies them on the CPU where needed. Points are columns, so in a product the
 * rightmost matrix acts first. Most builders start from Identity and overwrite a few cells, while
 * Perspective starts from zeros because its last row differs.
 */
#include "app/render/Matrix4.h"

#include <cmath>

#include "engine/core/Transform.h"

Matrix4 Matrix4::Identity() {
    Matrix4 result;
    for (int i = 0; i < 4; ++i) result.At(i, i) = 1;
    return result;
}

Matrix4 Matrix4::Translation(engine::Vector3 offset) {
    Matrix4 result = Identity();
    result.At(0, 3) = offset.x;
    result.At(1, 3) = offset.y;
    result.At(2, 3) = offset.z;
    return result;
}

Matrix4 Matrix4::Rotation(engine::Quaternion q) {
    // The columns are the rotated axes, so the matrix agrees with the engine's q * v.
    const engine::Vector3 columns[3] = {q * engine::Vector3::Right(), q * engine::Vector3::Up(),
                                        q * engine::Vector3::Forward()};
    Matrix4 result = Identity();
    for (int column = 0; column < 3; ++column) {
        result.At(0, column) = columns[column].x;
        result.At(1, column) = columns[column].y;
        result.At(2, column) = columns[column].z;
    }
    return result;
}

Matrix4 Matrix4::Scaling(engine::Vector3 scale) {
    Matrix4 result = Identity();
    result.At(0, 0) = scale.x;
    result.At(1, 1) = scale.y;
    result.At(2, 2) = scale.z;
    return result;
}

Matrix4 Matrix4::TranslationRotationScale(engine::Vector3 offset, engine::Quaternion rotation, engine::Vector3 scale) {
    // Scale acts first, then rotation, then the offset, so the offset is neither scaled nor
    // turned.
    return Translation(offset) * Rotation(rotation) * Scaling(scale);
}

Matrix4 Matrix4::WorldOf(const engine::Transform& transform) {
    const Matrix4 local =
        TranslationRotationScale(transform.localPosition(), transform.localRotation(), transform.localScale());
    // Recurses up to the root, whose local matrix is already its world matrix; the parent goes on
    // the left because it acts last.
    return transform.parent() ? WorldOf(*transform.parent()) * local : local;
}

Matrix4 Matrix4::View(engine::Vector3 position, engine::Quaternion rotation) {
    Matrix4 inverseRotation = Rotation(rotation.Inverse());
    // Undoes the camera's placement in reverse order: first the move, which brings the camera to
    // the origin, then the turn.
    return inverseRotation * Translation(-position);
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    // Half the field of view sets the scale: 90 degrees gives 1 / tan(45°) = 1.
    const float focal = 1.0f / std::tan(verticalFovDegrees * engine::kDegToRad * 0.5f);
    Matrix4 result;
    result.At(0, 0) = focal / aspect;
    result.At(1, 1) = focal;
    // Depth: the near plane to -1 and the far plane to +1, with w the distance ahead.
    result.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    // With near 1 and far 3 the two depth cells are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1. The planes must differ, or this divides by zero.
    result.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies z into w, so the later divide shrinks things with distance.
    result.At(3, 2) = 1;
    return result;
}

Matrix4 Matrix4::Pixels(float width, float height) {
    Matrix4 result = Identity();
    // At a width of 800, x = 0 maps to -1 and x = 800 to 2 - 1 = 1.
    result.At(0, 0) = 2.0f / width;
    result.At(1, 1) = 2.0f / height;
    result.At(0, 3) = -1;
    result.At(1, 3) = -1;
    return result;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, column);
            result.At(row, column) = sum;
        }
    return result;
}

engine::Vector3 Matrix4::TransformPoint(engine::Vector3 p) const {
    const float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    const float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    const float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // A perspective matrix gives w = 0 for points in the camera's own plane; these come back
    // undivided, to avoid dividing by zero.
    return w != 0 ? engine::Vector3{x / w, y / w, z / w} : engine::Vector3{x, y, z};
}

engine::Vector3 Matrix4::TransformDirection(engine::Vector3 d) const {
    return {At(0, 0) * d.x + At(0, 1) * d.y + At(0, 2) * d.z, At(1, 0) * d.x + At(1, 1) * d.y + At(1, 2) * d.z,
            At(2, 0) * d.x + At(2, 1) * d.y + At(2, 2) * d.z};
}

std::array<float, 9> Matrix4::NormalMatrix() const {
    // The inverse transpose is the cofactor matrix over the determinant; a flat (zero-scale)
    // object keeps its cofactors, which still point the normals the right way.
    const auto a = [this](int r, int c) { return At(r, c); };
    float cofactor[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Wrapping the indices round builds the cofactor's sign in, so no separate plus or
            // minus pattern is needed.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cofactor[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    const float determinant = a(0, 0) * cofactor[0][0] + a(0, 1) * cofactor[0][1] + a(0, 2) * cofactor[0][2];
    // Near zero the division is skipped, so lengths are not meaningful there. In general the
    // result does not keep normals at unit length: scaling by (2, 1, 1) gives the diagonal 0.5, 1,
    // 1.
    const float inverse = std::fabs(determinant) > 1e-12f ? 1.0f / determinant : 1.0f;
    std::array<float, 9> result{};
    // Stored by column, so row r of column c lands at c * 3 + r.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) result[static_cast<std::size_t>(c * 3 + r)] = cofactor[r][c] * inverse;
    return result;
}
