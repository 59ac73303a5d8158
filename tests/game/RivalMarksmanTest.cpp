/*
 * Runs the computer rival's shot from the activation of its figure to the result on the bus, and
 * checks where its bullets land on a target. A target is built from tagged points with a level and
 * a score, and a frame is stepped so that it sorts them before a shot is made. Some tests then
 * instantiate the rival figure and follow its cameras, sounds and result through the traces;
 * others call BulletHole directly and read the score it leaves. The rival level is static state
 * shared by the tests, so the fixture restores it. Random choices are judged by a chi-square test
 * over seeded draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/TargetCamFraming.h"
#include "game/modes/pvp/ThirdPersonControl.h"
#include "game/modes/pvp/ThirdPersonTargetControl.h"
#include "game/modes/pvp/ThirdPersonTargetPoint.h"
#include "game/shooting/bullet/BulletTrace.h"
#include "support/game/GameWorldFixture.h"

namespace {

using Pvp::ThirdPersonControl;
using Pvp::ThirdPersonTargetControl;
using Pvp::ThirdPersonTargetPoint;
using Level = ThirdPersonTargetPoint::Aidiffcuties;

// One target point to build: the level decides which list it is sorted into, the score what a hit
// on it gives.
struct PointSpec {
    Level level;
    int score;
};

// The chi-square values that a fair draw exceeds with probability 0.001, by degrees of freedom.
constexpr double kChiSquare999[] = {0, 10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12, 27.88, 29.59};

// Sums (seen - expected)^2 / expected over the scores in shares: with 3000 draws and a share of
// one third, 1030 hits against 1000 expected add 0.9. A score that was not drawn counts as seen 0
// times instead of being skipped. Scores missing from shares are ignored, so callers check for
// those themselves, and no share may be 0.
double ChiSquare(const std::map<int, int>& counts, const std::map<int, double>& shares, int draws) {
    double sum = 0;
    for (const auto& [score, share] : shares) {
        const double expected = share * draws;
        const auto found = counts.find(score);
        const double seen = found == counts.end() ? 0 : found->second;
        sum += (seen - expected) * (seen - expected) / expected;
    }
    return sum;
}

// A rival figure from the shipped template, a target built point by point, and a sound player.
class RivalMarksmanTest : public GameWorldFixture {
protected:
    // aiLevel is static and outlives the test that changes it, so it goes back to 1 for the next
    // one.
    ~RivalMarksmanTest() override { Pvp::ModeCtrl::aiLevel = 1; }

    // Throws with the library's own message, so a missing template fails the test with its reason
    // instead of through a null pointer.
    const engine::Template& Shipped(const std::string& name) {
        std::string error;
        const engine::Template* found = world_->content().FindTemplate(name, error);
        if (!found) throw std::runtime_error(error);
        return *found;
    }

    // The points are tagged, marked and parented before the frame is stepped, because the sorting
    // looks at them then. Calling it again adds to points_, so the new points' indexes follow the
    // earlier ones.
    ThirdPersonTargetControl& Target(const std::vector<PointSpec>& specs) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        auto* control = target->AddComponent<ThirdPersonTargetControl>();
        control->bulletTrace = engine::TemplateRef(&Shipped("BulletHole"));
        for (const PointSpec& spec : specs) {
            engine::GameObject* point = engine::GameObject::Create("Point " + std::to_string(points_.size()));
            point->SetTag(std::string(ThirdPersonTargetControl::kPointTag));
            point->transform().SetParent(&target->transform());
            auto* marker = point->AddComponent<ThirdPersonTargetPoint>();
            marker->aidiffcuties = spec.level;
            marker->thirdPersonScore = spec.score;
            points_.push_back(point);
        }
        Frames(1);  // sorted when first active
        return *control;
    }

    void SoundPlayer() {
        engine::GameObject* object = engine::GameObject::Create("Audio");
        // Inactive until the list is filled, so the manager becomes active with its sounds known.
        // They carry just names, which is what the sound trace is compared with.
        object->SetActive(false);
        auto* player = object->AddComponent<AudioManager>();
        for (const char* name : {"0Gun", "10point", "8point"}) {
            Sound sound;
            sound.name = name;
            player->sounds.push_back(sound);
        }
        object->SetActive(true);
    }

    // Instantiating the figure activates it and so begins its shot; the target, and the sound
    // player where one is wanted, are set up beforehand.
    ThirdPersonControl& Rival() {
        engine::GameObject* figure = engine::Instantiate(Shipped("RivalFigure"));
        return *figure->GetComponent<ThirdPersonControl>();
    }

    // Steps frames until the rival's result is on the bus; its record, or "" after 20 s.
    std::string AwaitResult() {
        // At 60 frames a second this is 20 s. A record already on the bus is returned after one
        // frame, so a test waiting for a second result must clear the traces first.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            Frames(1);
            if (const auto bus = traces_.Records("bus"); !bus.empty()) return bus.back();
        }
        return {};
    }

    // A hole hangs below the point it was made on, so counting the traces under one point tells
    // which point was hit.
    static int HolesOn(const engine::GameObject& point) {
        return static_cast<int>(point.GetComponentsInChildren<BulletTrace>().size());
    }

    // The points in order of creation; index 0 is the first one given to the first Target call.
    std::vector<engine::GameObject*> points_;
};

// ---- One shot from the activation to the result --------------------------------------------

TEST_F(RivalMarksmanTest, TheShotFlashesCutsToTheTargetCallsTheScoreAndAnnouncesFiveSecondsLater) {
    SoundPlayer();
    Target({{Level::LEVELONE, 10}});
    // Drops what the setup recorded, so the sounds and results below belong to the shot.
    traces_.Clear();
    ThirdPersonControl& rival = Rival();
    const engine::GameObject& targetCam = *rival.targetCam;
    const engine::GameObject& shoulderCam = *rival.shoulderCam;
    EXPECT_TRUE(rival.anim->GetBool("Aim"));
    EXPECT_TRUE(shoulderCam.activeSelf());
    EXPECT_FALSE(targetCam.activeSelf());

    // The negative value means that no cut has been seen. If none comes within 15 s it stays, and
    // the wait check after the loop fails.
    float cutAt = -1;
    for (int frame = 0; frame < 15 * 60 && cutAt < 0; ++frame) {
        Frames(1);
        if (targetCam.activeSelf()) cutAt = engine::Time::time();
    }
    ASSERT_GE(cutAt, ThirdPersonControl::kShootWaitSeconds);
    EXPECT_FALSE(shoulderCam.activeSelf());
    EXPECT_GT(rival.fire->emittedCount(), 0);
    // At the cut the gun has sounded and the hole is there, but the score has not been called yet.
    EXPECT_EQ(traces_.Records("sound"), (std::vector<std::string>{"0Gun"}));
    EXPECT_EQ(HolesOn(*points_[0]), 1);

    const std::string result = AwaitResult();
    EXPECT_EQ(result, "RivalBulletHit true 10");
    // 3 s to the call and 2 s more to the result, to within a frame.
    EXPECT_NEAR(engine::Time::time() - cutAt, 5.0f, 1.5f / 60);
    EXPECT_EQ(traces_.Records("sound"), (std::vector<std::string>{"0Gun", "10point"}));
    EXPECT_FALSE(targetCam.activeSelf());
    EXPECT_TRUE(shoulderCam.activeSelf());
}

TEST_F(RivalMarksmanTest, EveryActivationRunsOneShotAndNoMore) {
    Target({{Level::LEVELONE, 8}});
    ThirdPersonControl& rival = Rival();
    EXPECT_EQ(AwaitResult(), "RivalBulletHit true 8");
    // The shot has already reported; another 15 s leaves an unwanted second one time to report as
    // well.
    Frames(15 * 60);
    EXPECT_EQ(traces_.Count("bus"), 1u);
    // Switching the figure off and on is a new activation. The traces are cleared afterwards
    // because AwaitResult would otherwise return the first shot's record; no frame runs in
    // between, so nothing of the second shot is lost.
    rival.gameObject().SetActive(false);
    rival.gameObject().SetActive(true);
    traces_.Clear();
    EXPECT_EQ(AwaitResult(), "RivalBulletHit true 8");
}

TEST_F(RivalMarksmanTest, AFigurePutAwayMidShotStartsItsNextShotOverTheShoulder) {
    Target({{Level::LEVELONE, 8}});
    ThirdPersonControl& rival = Rival();
    Frames(static_cast<int>(6.5f * 60));  // past the cut to the target
    ASSERT_TRUE(rival.targetCam->activeSelf());
    rival.gameObject().SetActive(false);
    rival.gameObject().SetActive(true);
    // Checked without stepping a frame: switching the figure off and on must itself put the
    // cameras back.
    EXPECT_FALSE(rival.targetCam->activeSelf());
    EXPECT_TRUE(rival.shoulderCam->activeSelf());
    EXPECT_EQ(traces_.Count("bus"), 0u);  // the cut-off shot never reports
}

TEST_F(RivalMarksmanTest, WithoutASoundPlayerTheShotStillCompletes) {
    Target({{Level::LEVELONE, 10}});
    // No AudioManager exists in this world, so the shot has to pass its sound calls without one
    // and still report.
    Rival();
    EXPECT_EQ(AwaitResult(), "RivalBulletHit true 10");
    EXPECT_EQ(traces_.Count("sound"), 0u);
}

TEST_F(RivalMarksmanTest, TheTargetCameraTurnsToTheTargetAndFramesItWhereverTheRoomPutsIt) {
    for (const float distance : {100.0f, 400.0f}) {
        ThirdPersonTargetControl& control = Target({{Level::LEVELONE, 10}});
        // Set off to the side as well as far away, so the camera has to turn and cannot merely
        // look straight ahead.
        control.transform().SetPosition({-5, 1.5f, distance});
        ThirdPersonControl& rival = Rival();
        engine::GameObject& cam = *rival.targetCam;
        cam.SetActive(true);
        const engine::Vector3 toTarget = control.transform().position() - cam.transform().position();
        const engine::Vector3 forward = cam.transform().forward();
        // The dot product with the unit forward vector, divided by the distance, is the cosine of
        // the angle between them: 1 means aimed straight at the target.
        EXPECT_NEAR(engine::Vector3::Dot(forward, toTarget) / toTarget.Magnitude(), 1.0f, 1e-5f) << distance;
        const float frame = cam.GetComponent<Pvp::TargetCamFraming>()->frameHeight;
        // The height seen at distance d is 2 * d * tan(fov / 2), and it must equal the wanted
        // frame at both distances. A frame of 4, for example, needs about 2.29 degrees at 100 but
        // 0.57 at 400.
        const float seen = 2 * toTarget.Magnitude() * std::tan(cam.GetComponent<engine::Camera>()->fieldOfView * 0.5f * engine::kDegToRad);
        EXPECT_NEAR(seen, frame, 1e-3f) << distance;
        // Both are removed at once, so the next pass has a single target and a single rival.
        engine::DestroyImmediate(&rival.gameObject());
        engine::DestroyImmediate(&control.gameObject());
    }
}

// ---- The score call, by the point's score -----------------------------------------------------

class RivalScoreCallTest : public RivalMarksmanTest, public ::testing::WithParamInterface<int> {};

// A score of 0 is still reported as a hit, "true 0", but no sound follows the gun's. A score of 10
// plays "10point".
TEST_P(RivalScoreCallTest, TheResultIsAHitWithThePointsScoreAndOnlyANonZeroScoreIsCalled) {
    const int score = GetParam();
    SoundPlayer();
    Target({{Level::LEVELONE, score}});
    Rival();
    EXPECT_EQ(AwaitResult(), "RivalBulletHit true " + std::to_string(score));
    std::vector<std::string> sounds{"0Gun"};
    if (score != 0) sounds.push_back(std::to_string(score) + "point");
    EXPECT_EQ(traces_.Records("sound"), sounds);
}

// 10 and 8 have a call in SoundPlayer's list; 0 is the silent case.
INSTANTIATE_TEST_SUITE_P(Scores, RivalScoreCallTest, ::testing::Values(10, 8, 0));

// ---- Where the shot lands ---------------------------------------------------------------------

TEST_F(RivalMarksmanTest, PointsAreSortedByTheirLevelAndAnUnmarkedOneIsPassedOver) {
    // Carries the tag but no ThirdPersonTargetPoint, and is no child of the target. It still
    // counts among the five points, which are thus gathered by tag, yet it enters no level's list.
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    stray->SetTag(std::string(ThirdPersonTargetControl::kPointTag));
    ThirdPersonTargetControl& control =
        Target({{Level::LEVELONE, 10}, {Level::LEVELTHREE, 9}, {Level::LEVELONE, 8}, {Level::LEVELSEVEN, 7}});
    EXPECT_EQ(control.points.size(), 5u);
    EXPECT_EQ(control.levelOnePoints.size(), 2u);
    EXPECT_EQ(control.levelThreePoints.size(), 1u);
    EXPECT_EQ(control.levelSevenPoints.size(), 1u);
    EXPECT_TRUE(control.levelTwoPoints.empty());
    EXPECT_EQ(control.LevelPoints(1), &control.levelOnePoints);
    // Levels count from 1 to 7; a number on either side gives null instead of a list.
    EXPECT_EQ(control.LevelPoints(0), nullptr);
    EXPECT_EQ(control.LevelPoints(8), nullptr);
}

TEST_F(RivalMarksmanTest, AtLevelOneTenEightAndZeroComeAThirdEachAndLevelTwoPointsNever) {
    ThirdPersonTargetControl& control =
        Target({{Level::LEVELONE, 10}, {Level::LEVELTWO, 5}, {Level::LEVELONE, 8}, {Level::LEVELONE, 0}});
    engine::Random::Seed(7);
    constexpr int kShots = 3000;
    std::map<int, int> counts;
    for (int shot = 0; shot < kShots; ++shot) {
        // Each call picks a point of the current level and leaves that point's score in the
        // control.
        control.BulletHole();
        ++counts[control.score];
    }
    EXPECT_EQ(counts.count(5), 0u);
    // Three scores leave two degrees of freedom, so the limit is 13.82. The stray score 5 is
    // checked separately because ChiSquare ignores it.
    EXPECT_LT(ChiSquare(counts, {{10, 1.0 / 3}, {8, 1.0 / 3}, {0, 1.0 / 3}}, kShots), kChiSquare999[2]);
}

TEST_F(RivalMarksmanTest, TheLevelInUseIsTheDuelsAiLevel) {
    ThirdPersonTargetControl& control = Target({{Level::LEVELONE, 10}, {Level::LEVELTWO, 5}});
    // Set after the target has sorted its points, so the level must be read at the shot and not
    // remembered from creation.
    Pvp::ModeCtrl::aiLevel = 2;
    for (int shot = 0; shot < 20; ++shot) {
        control.BulletHole();
        EXPECT_EQ(control.score, 5);
    }
}

// In frames at 60 a second, the holes are made at 0 and 240 and are due to go at 600 and 840. The
// counts are taken at 241, 598, 602, 836 and 840, which brackets each removal closely.
TEST_F(RivalMarksmanTest, TwoShotsOnOnePointLeaveTwoHolesEachGoneTenSecondsAfterItWasMade) {
    ThirdPersonTargetControl& control = Target({{Level::LEVELONE, 9}});
    const engine::GameObject& point = *points_[0];
    control.BulletHole();
    Frames(4 * 60);
    control.BulletHole();
    Frames(1);
    EXPECT_EQ(HolesOn(point), 2);
    Frames(6 * 60 - 3);  // just before the first hole's 10 s
    EXPECT_EQ(HolesOn(point), 2);
    Frames(4);
    EXPECT_EQ(HolesOn(point), 1);
    Frames(4 * 60 - 6);
    EXPECT_EQ(HolesOn(point), 1);
    Frames(4);
    EXPECT_EQ(HolesOn(point), 0);
}

TEST_F(RivalMarksmanTest, ALevelWithNoPointLogsItAndScoresZeroWithoutAHole) {
    ThirdPersonTargetControl& control = Target({{Level::LEVELTWO, 10}});
    // A score left from before, so the 0 below shows that the failed shot wrote it.
    control.score = 9;
    control.BulletHole();
    EXPECT_EQ(control.score, 0);
    EXPECT_EQ(HolesOn(*points_[0]), 0);
    EXPECT_TRUE(traces_.Contains("log", "no target point of rival level 1"));
}

TEST_F(RivalMarksmanTest, ADestroyedPointIsNeverChosen) {
    ThirdPersonTargetControl& control = Target({{Level::LEVELONE, 10}, {Level::LEVELONE, 6}});
    // Destroyed after the sorting, when the level's list has already been filled. If it could
    // still be drawn half the time, twenty shots would miss it about once in a million runs.
    engine::DestroyImmediate(points_[0]);
    for (int shot = 0; shot < 20; ++shot) {
        control.BulletHole();
        EXPECT_EQ(control.score, 6);
    }
}

// ---- The shipped target -----------------------------------------------------------------------

class ShippedRivalTest : public RivalMarksmanTest, public testing::WithParamInterface<int> {};

// Each room's duel scenes carry the rival's level-one points of that room beside the shipped
// target, which carries the other levels': a seeded rival scores as those points say.
TEST_P(ShippedRivalTest, TheRoomsLevelOneScoresFollowItsPointsOverManySeededShots) {
    // The target and the room's points are both created before the frame, because the sorting in
    // that frame has to find the points of both.
    engine::GameObject* target = engine::Instantiate(Shipped("DuelTarget"));
    engine::Instantiate(Shipped("RoomRivalPoints" + std::to_string(GetParam())));
    Frames(1);
    auto& control = *target->GetComponent<ThirdPersonTargetControl>();
    for (int level = 1; level <= ThirdPersonTargetPoint::kLevelCount; ++level)
        EXPECT_FALSE(control.LevelPoints(level)->empty()) << "level " << level;

    // Each point adds 1/n to its score's share, so points of equal score add up: scores 10, 10, 8
    // and 0 would give 10 a share of one half.
    std::map<int, double> shares;
    for (const auto& point : control.levelOnePoints)
        shares[point->GetComponent<ThirdPersonTargetPoint>()->thirdPersonScore] += 1.0 / control.levelOnePoints.size();
    ASSERT_GE(shares.size(), 3u);  // a rival of level 1 scores unevenly, as a decent player does

    engine::Random::Seed(11);
    constexpr int kShots = 6000;
    std::map<int, int> counts;
    for (int shot = 0; shot < kShots; ++shot) {
        control.BulletHole();
        ++counts[control.score];
    }
    // ChiSquare passes over scores that have no share, so a score that no point carries has to be
    // caught here.
    for (const auto& [score, count] : counts) EXPECT_TRUE(shares.count(score)) << score;
    // Keeps the index below inside the table: at most ten scores, hence at most nine degrees of
    // freedom.
    ASSERT_LT(shares.size(), std::size(kChiSquare999));
    EXPECT_LT(ChiSquare(counts, shares, kShots), kChiSquare999[shares.size() - 1]);
}

// Range leaves out its end, so this covers rooms 1 to 5.
INSTANTIATE_TEST_SUITE_P(EveryRoom, ShippedRivalTest, testing::Range(1, 6));

}  // namespace
