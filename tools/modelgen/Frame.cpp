#include "tools/modelgen/Frame.h"

#include <cmath>

namespace modelgen {

namespace {
constexpr float kFrameDegreesToRadians = 3.14159265358979f / 180;

// `a` and `b` turned together by `degrees` in their own plane, a towards b.
void FrameTurnPair(Vec3& a, Vec3& b, float degrees) {
    const float c = std::cos(degrees * kFrameDegreesToRadians), s = std::sin(degrees * kFrameDegreesToRadians);
    const Vec3 turnedA = a * c + b * s;
    const Vec3 turnedB = b * c - a * s;
    a = turnedA;
    b = turnedB;
}
}  // namespace

Frame Frame::At(Vec3 origin) { return Frame{origin}; }

Frame Frame::Along(Vec3 origin, Vec3 direction) {
    const Vec3 up = Vec3::Normalised(direction);
    // Any axis not parallel to `up` serves to square the frame; the world's forward unless up is it.
    const Vec3 helper = std::fabs(up.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    const Vec3 right = Vec3::Normalised(Vec3::Cross(up, helper));
    const Vec3 forward = Vec3::Cross(right, up);
    return Frame{origin, right, up, forward};
}

Frame Frame::RolledAboutForward(float degrees) const {
    Frame turned = *this;
    FrameTurnPair(turned.up, turned.right, degrees);
    return turned;
}

Frame Frame::PitchedAboutRight(float degrees) const {
    Frame turned = *this;
    FrameTurnPair(turned.up, turned.forward, degrees);
    return turned;
}

Frame Frame::TurnedAboutUp(float degrees) const {
    Frame turned = *this;
    FrameTurnPair(turned.forward, turned.right, degrees);
    return turned;
}

}  // namespace modelgen
