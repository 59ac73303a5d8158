#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ShotRangeFixture.h"
#include "engine/core/Transform.h"
#include "game/shooting/TargetConfig.h"

namespace {

// A shot through the solver that lands on a known point of a target's face scores that zone.
struct KindShot {
    std::string templateName;
    engine::Vector2 landing;  // from the target's centre
    int score;
};

std::ostream& operator<<(std::ostream& out, const KindShot& shot) {
    return out << shot.templateName << " at (" << shot.landing.x << ", " << shot.landing.y << ")";
}

class TargetKindScoringTest : public ShotRangeFixture, public ::testing::WithParamInterface<KindShot> {};

TEST_P(TargetKindScoringTest, AShotScoresTheZoneItLandsOn) {
    engine::GameObject& target = AddTarget("Target", {0, 1, 60}, GetParam().templateName);
    Settle();
    ShootAt(target, GetParam().landing);
    FramesUntil([&] { return !solver_->computerScoreList.empty(); });
    EXPECT_EQ(solver_->computerScoreList, std::vector<int>{GetParam().score});
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, TargetKindScoringTest,
    ::testing::Values(
        // a board: six rings from 10 in the middle to 5 at its edge
        KindShot{"TargetBoard", {0, 0}, 10}, KindShot{"TargetBoard", {0.13f, 0}, 9},
        KindShot{"TargetBoard", {0, -0.45f}, 6}, KindShot{"TargetBoard", {-0.56f, 0}, 5},
        KindShot{"TargetBoard", {0.6f, 0.6f}, 0},
        // a plate: three wide rings
        KindShot{"TargetPlate", {0, 0}, 10}, KindShot{"TargetPlate", {0.3f, 0}, 8},
        KindShot{"TargetPlate", {0, -0.45f}, 6},
        // a bottle: one small zone, and nothing for its neck
        KindShot{"TargetBottle", {0, 0}, 10}, KindShot{"TargetBottle", {0, 0.2f}, 0},
        // a chest: the lock, the front round it, the rest of the chest
        KindShot{"TargetChest", {0, 0.1f}, 10}, KindShot{"TargetChest", {0.2f, 0.05f}, 7},
        KindShot{"TargetChest", {-0.4f, -0.1f}, 4},
        // a deer: the heart, the head, the body, and nothing over its back
        KindShot{"TargetDeer", {0.3f, -0.05f}, 10}, KindShot{"TargetDeer", {0.78f, 0.52f}, 8},
        KindShot{"TargetDeer", {-0.3f, 0}, 5}, KindShot{"TargetDeer", {0, 0.5f}, 0}));

// Every kind is a target the rifle aims at and the scorer reads: the body takes the aim ray on
// "TransTarget", carries a scoring TargetConfig, and its zones sit where the scorer looks for them.
class TargetKindShapeTest : public ShotRangeFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(TargetKindShapeTest, TheBodyIsAimedAtAndItsZonesAreNamedByTheirPoints) {
    engine::GameObject& target = AddTarget("Target", {0, 1, 60}, GetParam());
    engine::GameObject& body = BodyOf(target);
    EXPECT_EQ(target.tag(), "Target");
    EXPECT_EQ(body.layer(), "TransTarget");
    ASSERT_NE(body.GetComponent<TargetConfig>(), nullptr);
    EXPECT_EQ(body.GetComponent<TargetConfig>()->type, TargetType::target);
    const engine::Transform* rings = body.transform().Find("Rings");
    ASSERT_NE(rings, nullptr);
    ASSERT_GT(rings->childCount(), 0u);
    for (std::size_t i = 0; i < rings->childCount(); ++i) {
        const std::string& name = rings->GetChild(i)->gameObject().name();
        EXPECT_GT(std::stoi(name), 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, TargetKindShapeTest,
                         ::testing::Values("TargetBoard", "TargetBottle", "TargetChest", "TargetDeer", "TargetPlate"));

}  // namespace
