/*
 * Compares where ScopePicture shows a point of the world with where ReticleGeometry draws the mark
 * for the same angle. The fixture sets up a lens camera and an eye camera; the eye's narrowed view
 * carries the zoom, and both calculations use the view that results.
 */
#include "game/shooting/ScopePicture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/shooting/ReticleGeometry.h"

namespace {

constexpr engine::Vector2 kPictureScreen{1280, 720};

class ScopePictureTest : public testing::Test {
protected:
    ScopePictureTest() {
        world_.screenSize = kPictureScreen;
        engine::GameObject* lens = engine::GameObject::Create("ScopeCamera");
        // The lens looks along z from a height of 1.6, so a point at that height with x at 0 lies
        // exactly on the aim.
        lens->transform().SetPosition({0, 1.6f, 0});
        scope_ = lens->AddComponent<engine::Camera>();
        scope_->fieldOfView = 55;
        eye_ = engine::GameObject::Create("GunCamera")->AddComponent<engine::Camera>();
    }

    engine::World world_;
    engine::Camera* scope_ = nullptr;
    engine::Camera* eye_ = nullptr;
};

// Through each scope's zoom, a point that many mils off the aim shows where the reticle draws
// the mark for that many mils: what the player sees and what it counts agree.
TEST_F(ScopePictureTest, APointShowsAtTheMarkOfItsMils) {
    for (const float magnification : {2.5f, 10.0f, 15.0f}) {
        // Narrowing the eye's view by the magnification narrows the lens's by the same factor: at
        // 10 the picture covers 55 / 10 = 5.5 degrees.
        eye_->fieldOfView = ScopePicture::kEyeRestFieldOfView / magnification;
        const float view = ScopePicture::FieldOfView(*scope_, eye_);
        EXPECT_NEAR(view, 55 / magnification, 1e-4);
        const float radius = ScopePicture::Radius(kPictureScreen);
        for (const float mils : {2.0f, 10.0f, 30.0f}) {
            // A mil is taken as a thousandth of a radian, so 10 mils at a distance of 200 is an
            // offset of 200 * tan(0.01), just over 2.
            const float off = 200 * std::tan(mils / 1000);
            const auto right = ScopePicture::PointInPicture(*scope_, eye_, {off, 1.6f, 200}, kPictureScreen);
            const auto below = ScopePicture::PointInPicture(*scope_, eye_, {0, 1.6f - off, 200}, kPictureScreen);
            ASSERT_TRUE(right && below);
            const float mark = ReticleGeometry::OffsetOfMils(mils, radius, view);
            EXPECT_NEAR(right->x, mark, 0.01f) << magnification << "x, " << mils << " mils";
            EXPECT_NEAR(right->y, 0, 0.01f);
            // Picture coordinates start at the aim and y grows upwards, so a point below it has a
            // negative y.
            EXPECT_NEAR(below->y, -mark, 0.01f) << magnification << "x, " << mils << " mils";
        }
    }
}

TEST_F(ScopePictureTest, APointBehindTheScopeIsNowhereInThePicture) {
    EXPECT_FALSE(ScopePicture::PointInPicture(*scope_, eye_, {0, 1.6f, -50}, kPictureScreen));
    EXPECT_TRUE(ScopePicture::PointInPicture(*scope_, nullptr, {0, 1.6f, 50}, kPictureScreen)) << "without an eye, the lens's own view";
}

}  // namespace
