/*
 * Checks the scope's range marks: where they stand, how far apart they are, and when there are
 * none. Build turns a circle radius, a field of view and a reach into mark offsets in pixels with
 * their values in mils. The offsets are compared with a real camera's projection, so that the
 * reticle and the scope picture agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/shooting/ReticleGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

TEST(ReticleGeometry, AMarkCoversWhatIsThatManyMilsOffTheScopeCamerasAim) {
    // The scope picture is the camera's view on a square as wide as the circle.
    constexpr float kRadius = 330;
    engine::World world;
    // The screen is 660 pixels square, so the aim falls at 330 and the radius minus a point's y is
    // its distance below the aim.
    world.screenSize = {2 * kRadius, 2 * kRadius};
    engine::GameObject* scope = engine::GameObject::Create("ScopeCamera");
    scope->transform().SetPosition({0, 1.6f, 0});
    auto* camera = scope->AddComponent<engine::Camera>();
    for (const float fieldOfView : {4.0f, 12.0f, 55.0f}) {
        camera->fieldOfView = fieldOfView;
        const Reticle reticle = ReticleGeometry::Build(kRadius, fieldOfView, 0.9f);
        ASSERT_FALSE(reticle.markOffsets.empty()) << fieldOfView;
        for (std::size_t i = 0; i < reticle.markOffsets.size(); ++i) {
            // A point that many mils below the aim, 100 units out.
            const float angle = static_cast<float>(reticle.markMils[i]) * 0.001f;
            // A mil is a thousandth of a radian. At 20 mils the point lies 100 * tan(0.02), about
            // 2 units, below the camera's height of 1.6.
            const engine::Vector3 point{0, 1.6f - 100 * std::tan(angle), 100};
            const float below = kRadius - camera->WorldToScreenPoint(point).y;
            EXPECT_NEAR(reticle.markOffsets[i], below, 0.01f) << fieldOfView << " degrees, mark " << i;
        }
    }
}

TEST(ReticleGeometry, MarksUseTheFinestStepThatKeepsThemApart) {
    struct Case {
        float fieldOfView;
        int step;
    };
    // With a radius of 330: at 4 degrees a mil is 9.5 pixels, too fine, so the step is 2.
    const Case cases[] = {{2, 1}, {4, 2}, {12, 5}, {30, 10}, {55, 20}, {120, 100}};
    for (const Case c : cases) {
        const Reticle reticle = ReticleGeometry::Build(330, c.fieldOfView, 0.9f);
        EXPECT_EQ(reticle.milsPerMark, c.step) << c.fieldOfView;
        // In these steps the next finer one is at most half as large, so if half a step is too
        // narrow, finer steps are too. Step 1 has none below it.
        if (c.step > 1) {
            EXPECT_LT(ReticleGeometry::OffsetOfMils(static_cast<float>(c.step) / 2, 330, c.fieldOfView),
                      ReticleGeometry::kMinMarkSpacing)
                << c.fieldOfView << ": a finer step would crowd the marks";
        }
        // The second mark is read below, so two must exist.
        ASSERT_GE(reticle.markOffsets.size(), 2u) << c.fieldOfView;
        EXPECT_GE(reticle.markOffsets[0], ReticleGeometry::kMinMarkSpacing) << c.fieldOfView;
        EXPECT_EQ(reticle.markMils[1], 2 * c.step);
        EXPECT_LE(reticle.markOffsets.back(), 330 * 0.9f) << "marks stay within their reach";
    }
}

TEST(ReticleGeometry, AnUnusableViewHasNoMarks) {
    // At 180 degrees the tangent of the half angle has no finite value. NaN compares false with
    // every number, so a check that only rejects values out of range would let it through.
    for (const float fieldOfView : {0.0f, -5.0f, 180.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(ReticleGeometry::Build(330, fieldOfView, 0.9f).markOffsets.empty()) << fieldOfView;
    EXPECT_TRUE(ReticleGeometry::Build(0, 10, 0.9f).markOffsets.empty());
}

}  // namespace
