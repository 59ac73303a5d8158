#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::shapes {
namespace {

using Triple = std::array<float, 3>;

Triple ToTriple(Vector3 v) { return {v.x, v.y, v.z}; }

Vector3 ToBoxSpace(const BoxShape& box, Vector3 worldPoint) {
    return box.rotation.Inverse() * (worldPoint - box.center);
}

std::array<Vector3, 3> BoxAxes(const BoxShape& box) {
    return {box.rotation * Vector3::Right(), box.rotation * Vector3::Up(), box.rotation * Vector3::Forward()};
}

// Squared distance from a point to the box [-half, half].
float PointBoxDistanceSq(const Triple& point, const Triple& half) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        const float outside = std::max(std::fabs(point[i]) - half[i], 0.0f);
        sum += outside * outside;
    }
    return sum;
}

// Squared distance from the segment start + t * delta (t in [0, 1]) to the box [-half, half].
// The distance is a convex piecewise quadratic in t whose pieces change where the segment
// crosses a face plane; each piece has its minimum in closed form.
float SegmentBoxDistanceSq(const Triple& start, const Triple& delta, const Triple& half) {
    std::array<float, 8> breaks{};
    std::size_t count = 0;
    auto addBreak = [&](float t) {  // kept in order
        std::size_t at = count++;
        for (; at > 0 && breaks[at - 1] > t; --at) breaks[at] = breaks[at - 1];
        breaks[at] = t;
    };
    addBreak(0);
    addBreak(1);
    for (int i = 0; i < 3; ++i) {
        if (delta[i] == 0) continue;
        for (const float plane : {-half[i], half[i]}) {
            const float t = (plane - start[i]) / delta[i];
            if (t > 0 && t < 1) addBreak(t);
        }
    }

    auto at = [&](float t) {
        return Triple{start[0] + t * delta[0], start[1] + t * delta[1], start[2] + t * delta[2]};
    };
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const float t0 = breaks[k], t1 = breaks[k + 1];
        const Triple middle = at(0.5f * (t0 + t1));
        float slope = 0, curvature = 0;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(middle[i]) <= half[i]) continue;  // inside this slab on the whole piece
            const float plane = middle[i] < 0 ? -half[i] : half[i];
            slope += (start[i] - plane) * delta[i];
            curvature += delta[i] * delta[i];
        }
        const float t = curvature > 0 ? std::clamp(-slope / curvature, t0, t1) : t0;
        best = std::min(best, PointBoxDistanceSq(at(t), half));
    }
    return best;
}

// The part of [0, 1] during which a projection stays within reach of the other's.
class TimeWindow {
public:
    // Keeps the times t where |offset + t * rate| <= reach; false once no time is left.
    bool Narrow(float offset, float rate, float reach) {
        if (rate == 0) return std::fabs(offset) <= reach;
        float first = (-reach - offset) / rate;
        float last = (reach - offset) / rate;
        if (first > last) std::swap(first, last);
        enter_ = std::max(enter_, first);
        exit_ = std::min(exit_, last);
        return enter_ <= exit_;
    }

private:
    float enter_ = 0;
    float exit_ = 1;
};

float ProjectedReach(const std::array<Vector3, 3>& axes, Vector3 half, Vector3 direction) {
    return half.x * std::fabs(Vector3::Dot(axes[0], direction)) + half.y * std::fabs(Vector3::Dot(axes[1], direction)) +
           half.z * std::fabs(Vector3::Dot(axes[2], direction));
}

}  // namespace

std::optional<float> RaySphere(const Ray& ray, const SphereShape& sphere) {
    const Vector3 offset = ray.origin - sphere.center;
    const float outside = offset.SqrMagnitude() - sphere.radius * sphere.radius;
    if (outside < 0) return std::nullopt;
    const float along = Vector3::Dot(offset, ray.direction);
    const float discriminant = along * along - outside;
    if (discriminant < 0) return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    if (distance < 0) return std::nullopt;
    return distance;
}

std::optional<float> RayBox(const Ray& ray, const BoxShape& box) {
    const Triple origin = ToTriple(ToBoxSpace(box, ray.origin));
    const Triple direction = ToTriple(box.rotation.Inverse() * ray.direction);
    const Triple half = ToTriple(box.halfExtents);
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (direction[i] == 0) {
            if (std::fabs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        float first = (-half[i] - origin[i]) / direction[i];
        float last = (half[i] - origin[i]) / direction[i];
        if (first > last) std::swap(first, last);
        enter = std::max(enter, first);
        exit = std::min(exit, last);
        if (enter > exit) return std::nullopt;
    }
    if (enter < 0) return std::nullopt;  // behind the origin, or the origin is inside
    return enter;
}

bool SweptSphereTouchesSphere(Vector3 from, Vector3 to, float radius, const SphereShape& sphere) {
    const Vector3 delta = to - from;
    const float length = delta.SqrMagnitude();
    const float t = length > 0 ? std::clamp(Vector3::Dot(sphere.center - from, delta) / length, 0.0f, 1.0f) : 0.0f;
    const float reach = radius + sphere.radius;
    return (from + delta * t - sphere.center).SqrMagnitude() <= reach * reach;
}

bool SweptSphereTouchesBox(Vector3 from, Vector3 to, float radius, const BoxShape& box) {
    const Triple start = ToTriple(ToBoxSpace(box, from));
    const Triple delta = ToTriple(box.rotation.Inverse() * (to - from));
    return SegmentBoxDistanceSq(start, delta, ToTriple(box.halfExtents)) <= radius * radius;
}

bool SweptBoxTouchesBox(const BoxShape& moving, Vector3 motion, const BoxShape& still) {
    // Separating axes of two boxes, each checked over the whole motion: the boxes met when
    // some moment of it is inside the window of every axis.
    const auto movingAxes = BoxAxes(moving);
    const auto stillAxes = BoxAxes(still);
    const Vector3 start = moving.center - motion - still.center;
    TimeWindow window;
    auto overlapsAlong = [&](Vector3 axis) {
        const float reach =
            ProjectedReach(movingAxes, moving.halfExtents, axis) + ProjectedReach(stillAxes, still.halfExtents, axis);
        return window.Narrow(Vector3::Dot(start, axis), Vector3::Dot(motion, axis), reach);
    };
    for (const Vector3& axis : movingAxes)
        if (!overlapsAlong(axis)) return false;
    for (const Vector3& axis : stillAxes)
        if (!overlapsAlong(axis)) return false;
    constexpr float kParallel = 1e-6f;  // edges this close to parallel add no axis of their own
    for (const Vector3& a : movingAxes)
        for (const Vector3& b : stillAxes) {
            const Vector3 axis = Vector3::Cross(a, b);
            if (axis.SqrMagnitude() > kParallel && !overlapsAlong(axis)) return false;
        }
    return true;
}

bool SweptTouch(const ColliderShape& moving, Vector3 motion, const ColliderShape& still) {
    using Kind = ColliderShape::Kind;
    if (moving.kind == Kind::Sphere) {
        const Vector3 to = moving.sphere.center;
        const Vector3 from = to - motion;
        return still.kind == Kind::Sphere ? SweptSphereTouchesSphere(from, to, moving.sphere.radius, still.sphere)
                                          : SweptSphereTouchesBox(from, to, moving.sphere.radius, still.box);
    }
    if (still.kind == Kind::Box) return SweptBoxTouchesBox(moving.box, motion, still.box);
    // A box passing a sphere is the sphere passing the box the other way.
    const Vector3 to = still.sphere.center;
    return SweptSphereTouchesBox(to + motion, to, still.sphere.radius, moving.box);
}

}  // namespace engine::shapes
