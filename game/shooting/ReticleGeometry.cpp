/*
 * Converts angles off the aim into pixel offsets on the scope picture and picks a mark spacing
 * that stays readable at the given field of view.
 */
#include "game/shooting/ReticleGeometry.h"

#include <cmath>

namespace {
constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200};
constexpr float kMilRadians = 0.001f;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
}  // namespace

float ReticleGeometry::OffsetOfMils(float mils, float radiusPixels, float verticalFovDegrees) {
    const float halfView = std::tan(verticalFovDegrees * 0.5f * kDegreesToRadians);
    // The picture's edge lies at half the field of view, so the ratio of tangents scales the
    // radius. With 400 pixels and 10 degrees, 5 mils fall about 22.9 pixels out.
    return radiusPixels * std::tan(mils * kMilRadians) / halfView;
}

Reticle ReticleGeometry::Build(float radiusPixels, float verticalFovDegrees, float reach) {
    Reticle reticle;
    // Written as negated comparisons so that NaN is refused too.
    if (!(verticalFovDegrees > 0 && verticalFovDegrees < 179) || !(radiusPixels > 0)) return reticle;
    for (const int step : kSteps) {
        // In that example 1 and 2 mils give about 4.6 and 9.1 pixels, below 12, so the step is 5.
        if (OffsetOfMils(static_cast<float>(step), radiusPixels, verticalFovDegrees) >= kMinMarkSpacing) {
            reticle.milsPerMark = step;
            break;
        }
    }
    if (reticle.milsPerMark == 0) return reticle;
    const float limit = radiusPixels * reach;
    for (int mils = reticle.milsPerMark;; mils += reticle.milsPerMark) {
        // Past a quarter turn the tangent runs away; no scope sees that far off its axis.
        if (static_cast<float>(mils) * kMilRadians >= 1.5f) break;
        const float offset = OffsetOfMils(static_cast<float>(mils), radiusPixels, verticalFovDegrees);
        if (offset > limit) break;
        reticle.markOffsets.push_back(offset);
        reticle.markMils.push_back(mils);
    }
    return reticle;
}
