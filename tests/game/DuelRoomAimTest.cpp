#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/ScopeMagnification.h"
#include "game/shooting/ScopePicture.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/modes/flow/SceneLoader.h"
#include "support/game/GameWorldFixture.h"
#include "support/game/ShippedContent.h"

// Each shipped duel room can be aimed: the target rests near the middle of the scope, every
// hold-off that the room's distance and strongest wind ask of the slowest rifle stays on its
// "TransTarget" collider, and an aim held off that collider is refused when the finger lets go.
namespace {

constexpr engine::Vector2 kDuelScreen{1280, 720};
constexpr float kTouchAimTurnLimit = 10;  // degrees either way that the touch aiming turns the view

struct DuelRoomCase {
    int room;  // index in the room selection
    int variant;
};

class DuelRoomAimTest : public GameWorldFixture, public ::testing::WithParamInterface<DuelRoomCase> {
protected:
    DuelRoomAimTest() {
        world_->screenSize = kDuelScreen;
        const std::vector<Pvp::RoomSetting> rooms = ShippedContent::Rooms();
        EXPECT_EQ(rooms.size(), 5u);
        room_ = rooms.at(static_cast<std::size_t>(GetParam().room));
        Pvp::RoomManager::CurrentRoomSetting = room_;
        scene_ = SceneLoader::PvpSceneName(room_.id, GetParam().variant);
        Load(scene_);
        Frames(1);
        const std::string arms = scene_ + "/Player/Arms/" + std::string(BulletDemo::kArmsObjectName);
        rifle_ = At(arms).GetComponent<BoltActionSniperRifle>();
        board_ = &At(scene_ + "/Targets/DuelTarget/Board/Body");
    }

    engine::Camera& Lens() { return *rifle_->camera.Get(); }
    engine::Vector3 Centre() const { return board_->transform().position(); }
    engine::Vector3 Muzzle() const { return rifle_->bulletDemo->playerPos->position(); }

    // The degrees between the rest view and a view held on `point`.
    float TurnTo(engine::Vector3 point) {
        const engine::Vector3 rest = Lens().transform().parent()->rotation() * engine::Vector3::Forward();
        const engine::Vector3 held = (point - Lens().transform().position()).Normalized();
        return std::acos(std::clamp(engine::Vector3::Dot(rest, held), -1.0f, 1.0f)) * engine::kRadToDeg;
    }
    // The rifle's aim ray with the view held on `point`.
    std::optional<engine::RaycastHit> AimRayAt(engine::Vector3 point) {
        Lens().transform().LookAt(point);
        return engine::Physics::Raycast(Lens().ScreenPointToRay({kDuelScreen.x * 0.5f, kDuelScreen.y * 0.5f, 0}), 1000,
                                        {"TransTarget"});
    }

    Pvp::RoomSetting room_;
    std::string scene_;
    BoltActionSniperRifle* rifle_ = nullptr;
    engine::GameObject* board_ = nullptr;
};

// The middle third of the circle's diameter, through every scope and so at the strongest too.
TEST_P(DuelRoomAimTest, AtRestTheTargetLiesInTheMiddleThirdOfTheScopesView) {
    engine::Camera& lens = Lens();
    const engine::Vector3 local = lens.transform().rotation().Inverse() * (Centre() - lens.transform().position());
    ASSERT_GT(local.z, 0);
    for (int scope = 0; scope < ScopeMagnification::kScopeCount; ++scope) {
        GameData::SetEquipingScopeIndex(scope);
        engine::Camera& eye = *rifle_->gunCamera.Get();
        eye.fieldOfView = ScopeMagnification::AimFieldOfView(ScopePicture::kEyeRestFieldOfView, rifle_->aimFOV);
        const float pixels = ScopePicture::PixelsPerRadian(ScopePicture::FieldOfView(lens, &eye), kDuelScreen);
        const float third = ScopePicture::Radius(kDuelScreen) / 3;
        EXPECT_LE(std::abs(pixels * local.x / local.z), third) << scene_ << " across, scope " << scope;
        EXPECT_LE(std::abs(pixels * local.y / local.z), third) << scene_ << " up, scope " << scope;
    }
}

// The solver's own deflection at the room's distance, for the slowest rifle, in the strongest wind
// from every direction and in calm air: the aim that lands on the centre.
TEST_P(DuelRoomAimTest, EveryHoldOffTheRoomsWindAsksOfTheSlowestRifleStaysOnItsTransTarget) {
    const float velocity = ShippedContent::SlowestMuzzleVelocity();
    const float distance = engine::Vector3::Distance(Muzzle(), Centre());
    for (const float wind : {0.0f, room_.windMax}) {
        for (int angle = 0; angle < 360; angle += 15) {
            const engine::Vector2 deflection = BulletDemo::Deflection(distance, velocity, wind, angle);
            const engine::Vector3 aim = Centre() + engine::Vector3{deflection.x, deflection.y, 0};
            EXPECT_LE(TurnTo(aim), kTouchAimTurnLimit) << scene_ << " wind " << wind << " at " << angle;
            const auto hit = AimRayAt(aim);
            ASSERT_TRUE(hit) << scene_ << " wind " << wind << " at " << angle << ": held off by " << deflection.x
                             << ", " << deflection.y;
            EXPECT_NE(hit->collider->gameObject().GetComponentInChildren<TargetConfig>(), nullptr);
        }
    }
}

// Just past each edge of the collider, within the touch aiming's reach: the release announces a
// miss at once and sends no bullet, and the player may aim again.
TEST_P(DuelRoomAimTest, AnAimHeldOffEveryTransTargetColliderIsRefusedAtRelease) {
    const auto* box = board_->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const engine::Vector3 scale = board_->transform().lossyScale();
    const engine::Vector3 middle = board_->transform().TransformPoint(box->center);
    const float halfWidth = box->size.x * scale.x * 0.5f + 0.5f, halfHeight = box->size.y * scale.y * 0.5f + 0.5f;
    const engine::Vector3 pastEdges[] = {
        {halfWidth, 0, 0}, {-halfWidth, 0, 0}, {0, halfHeight, 0}, {0, -halfHeight, 0}};
    for (const engine::Vector3 past : pastEdges) {
        const engine::Vector3 aim = middle + past;
        EXPECT_LE(TurnTo(aim), kTouchAimTurnLimit) << scene_ << ": a player cannot hold the aim there";
        Lens().transform().LookAt(aim);
        traces_.Clear();
        rifle_->Detection();
        EXPECT_TRUE(traces_.Contains("bus", "PlayerBulletHit false 0"))
            << scene_ << " held at " << aim.x << ", " << aim.y;
        EXPECT_FALSE(rifle_->bulletDemo->target) << "a bullet was sent";
        EXPECT_TRUE(GameManager::single().isFire);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, DuelRoomAimTest,
                         ::testing::Values(DuelRoomCase{0, 1}, DuelRoomCase{0, 2}, DuelRoomCase{1, 1},
                                           DuelRoomCase{1, 2}, DuelRoomCase{2, 1}, DuelRoomCase{2, 2},
                                           DuelRoomCase{3, 1}, DuelRoomCase{3, 2}, DuelRoomCase{4, 1},
                                           DuelRoomCase{4, 2}),
                         [](const auto& info) {
                             return "Room" + std::to_string(info.param.room + 1) + "_" +
                                    std::to_string(info.param.variant);
                         });

}  // namespace
