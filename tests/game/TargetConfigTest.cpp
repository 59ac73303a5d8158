/*
 * Runs TargetConfig components frame by frame and checks their patrol and their reaction to a hit.
 * The axis flags choose the local axis, selfLeft and selfUp hold the current direction as 1 or -1,
 * and isMove pauses the patrol without losing that direction. ComputeScores is called directly,
 * with no shot fired.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "game/shooting/TargetConfig.h"
#include "support/game/GameWorldFixture.h"

namespace {

class TargetConfigTest : public GameWorldFixture {
protected:
    // The target starts at the local origin and patrols at 1 unit a second, 0.5 to either side.
    // The fields are filled in before the first frame, so Start already sees them.
    TargetConfig& MakeTarget(bool isLeft, bool isForward, bool isUp) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->transform().SetLocalPosition({0, 0, 0});
        auto* config = object->AddComponent<TargetConfig>();
        config->isLeft = isLeft;
        config->isForward = isForward;
        config->isUp = isUp;
        config->isMove = true;
        config->moveSpeed = 1;
        config->distanceSpace = 0.5f;
        return *config;
    }
};

TEST_F(TargetConfigTest, ATargetWithoutAxisFlagsNeverMoves) {
    TargetConfig& target = MakeTarget(false, false, false);
    Frames(120);
    EXPECT_EQ(target.transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(TargetConfigTest, EachAxisStartsInItsOwnDirection) {
    struct Case {
        bool isLeft, isForward, isUp;
        engine::Vector3 firstStep;  // sign of the first movement
    };
    const Case cases[] = {
        {true, false, false, {1, 0, 0}},   // isLeft: local x, starting positive
        {false, true, false, {0, -1, 0}},  // isForward: local y, starting downward
        {false, false, true, {0, 0, 1}},   // isUp: local z, starting positive
    };
    for (const Case& c : cases) {
        TargetConfig& target = MakeTarget(c.isLeft, c.isForward, c.isUp);
        Frames(2);  // Start, then one patrol step
        EXPECT_EQ(target.moveVec3, c.firstStep);
    }
}

TEST_F(TargetConfigTest, AVerticalPatrolTurnsUpBelowItsRangeAndDownAboveIt) {
    TargetConfig& target = MakeTarget(false, true, false);
    std::vector<int> directions;
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        // Only changes are stored, so the list reads as the sequence of turns. Reaching -0.5 takes
        // about half a second and crossing to 0.5 another second, so 200 frames, over three
        // seconds, show at least three directions.
        if (directions.empty() || directions.back() != target.selfUp) directions.push_back(target.selfUp);
    }
    ASSERT_GE(directions.size(), 3u);
    EXPECT_EQ(directions[0], -1);
    EXPECT_EQ(directions[1], 1);
    EXPECT_EQ(directions[2], -1);
    // A turn comes only after the limit is passed, so the position may overshoot by about one
    // frame's step, roughly 0.017; 0.05 leaves room for that.
    EXPECT_GT(target.transform().localPosition().y, -0.5f - 0.05f);
    EXPECT_LT(target.transform().localPosition().y, 0.5f + 0.05f);
}

TEST_F(TargetConfigTest, AStoppedTargetResumesInTheDirectionItHad) {
    TargetConfig& target = MakeTarget(true, false, false);
    // About 30 frames reach 0.5 and the other 20 lead back, so the pause falls in mid-range, where
    // only the kept direction can tell which way to resume.
    Frames(50);  // past the right end, now heading left
    ASSERT_EQ(target.selfLeft, -1);
    target.isMove = false;
    const engine::Vector3 stopped = target.transform().localPosition();
    Frames(30);
    EXPECT_EQ(target.transform().localPosition(), stopped);
    target.isMove = true;
    Frames(1);
    EXPECT_LT(target.transform().localPosition().x, stopped.x);
}

TEST_F(TargetConfigTest, AScoringTargetTakesAMarkAndABreakableOneBreaks) {
    TargetConfig& scoring = MakeTarget(false, false, false);
    // The type is left at its default here, and true means that the hit takes a mark.
    EXPECT_TRUE(scoring.ComputeScores());

    TargetConfig& bottle = MakeTarget(false, false, false);
    bottle.type = TargetType::other;
    bottle.gameObject().SetName("Bottle");
    auto child = [&](const char* name) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->transform().SetParent(&bottle.transform());
        return part;
    };
    engine::GameObject* glass = child("Glass");
    engine::GameObject* label = child("Bottle");  // parts named like the object stay
    engine::GameObject* shards = child("Shards");
    // Hidden beforehand so that the test can see it appear. Its name differs from the object's, as
    // the glass's does, yet it must end up active because it is the hitEffect.
    shards->SetActive(false);
    bottle.hitEffect = shards;
    EXPECT_FALSE(bottle.ComputeScores());
    EXPECT_FALSE(glass->activeSelf());
    EXPECT_TRUE(label->activeSelf());
    EXPECT_TRUE(shards->activeSelf());
}

}  // namespace
