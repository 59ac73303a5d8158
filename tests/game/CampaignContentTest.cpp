#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSteps.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPve.h"
#include "game/modes/pve/FightingUi.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/data/GameData.h"
#include "game/data/LevelList.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/ScopeMagnification.h"
#include "game/shooting/ScopePicture.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/modes/flow/SceneLoader.h"
#include "support/game/GameWorldFixture.h"
#include "support/game/ShippedContent.h"

namespace {

constexpr int kCampaignLevels = 50;
// The quickest a shot can follow another, in game time: the rifle may fire again once the
// bullet's 3 s flight and its camera's zoom are over, 6.3 s after the shot.
constexpr float kQuickestShotSeconds = 6;

// The library is built on the first call and kept for the rest of the run. A list that cannot be
// found throws its error text, so callers get a usable reference and need no check.
const Pve::LevelList& Campaign() {
    static engine::ContentLibrary library;
    std::string error;
    const Pve::LevelList* list = Pve::LevelList::Find("Campaign", library, error);
    if (!list) throw std::runtime_error(error);
    return *list;
}

// The template each kind of target is built from.
std::string KindTemplate(Pve::TargetType kind) {
    switch (kind) {
        case Pve::TargetType::Target: return "TargetBoard";
        case Pve::TargetType::TargetBeer: return "TargetBottle";
        case Pve::TargetType::TargetChest: return "TargetChest";
        case Pve::TargetType::TargetDeer: return "TargetDeer";
        case Pve::TargetType::TargetPlate: return "TargetPlate";
    }
    return "";
}

// How a level plays, as its scene lays it out.
struct LevelLayout {
    float distance = 0;  // from the muzzle to the targets, on average
    int moving = 0;      // targets that patrol
    float fastestPatrol = 0;
};

class CampaignLevelTest : public GameWorldFixture, public ::testing::WithParamInterface<int> {
protected:
    const Pve::LevelAsset& Level() { return *Campaign().Level(GetParam()); }
    std::string Scene() { return SceneLoader::PveSceneName(GetParam()); }
    // Looks among the loaded objects, so the test must have loaded the scene first.
    std::vector<TargetConfig*> Targets() {
        return At(Scene() + "/Targets").GetComponentsInChildren<TargetConfig>();
    }
};

TEST_P(CampaignLevelTest, ItsSceneHoldsWhatALevelNeeds) {
    // Stops here when the scene is absent, before the load and the lookups that depend on it.
    ASSERT_TRUE(world_->content().SceneExists(Scene()));
    Load(Scene());
    Frames(1);
    EXPECT_NE(engine::FindObjectOfType<GameManager>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<AudioManager>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Pve::PveCtrl>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Pve::FightingUi>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<AudioPve>(), nullptr);
    engine::GameObject& arms = At(Scene() + "/" + std::string(BulletDemo::kArmsObjectName));
    EXPECT_NE(arms.GetComponent<BulletDemo>(), nullptr);
    EXPECT_NE(arms.GetComponent<BoltActionSniperRifle>(), nullptr);
    EXPECT_EQ(static_cast<int>(Targets().size()), Level().targetNum);
}

TEST_P(CampaignLevelTest, ItsTargetsAreOfTheLevelsKind) {
    std::string error;
    // Reads the scene file itself rather than the loaded scene, because the template name of each
    // target stands in that data.
    const auto scene = engine::ContentLibrary::ReadJson("scenes/" + Scene() + ".json", error);
    ASSERT_TRUE(scene) << error;
    int targets = 0;
    for (const auto& root : (*scene)["objects"])
        if (root.value("name", "") == "Targets")
            for (const auto& target : root["children"]) {
                EXPECT_EQ(target.value("template", ""), KindTemplate(Level().targetType)) << target.dump();
                ++targets;
            }
    // Also catches a scene with no object named Targets, for which the loops above would compare
    // nothing and pass.
    EXPECT_EQ(targets, Level().targetNum);
}

// Takes the best case, in which every shot hits the highest ring found on any target. Three stars
// must not ask for more than that.
TEST_P(CampaignLevelTest, ThreeStarsCanBeScored) {
    Load(Scene());
    int bestShot = 0;
    for (TargetConfig* target : Targets())
        if (const engine::Transform* rings = target->transform().Find("Rings"))
            for (std::size_t i = 0; i < rings->childCount(); ++i)
                bestShot = std::max(bestShot, std::stoi(rings->GetChild(i)->gameObject().name()));
    const Pve::LevelAsset& level = Level();
    // A level without a shot limit is bounded by its clock instead. The cast cuts off a part shot:
    // 60 s allow 10 shots, and 65 s allow 10 as well.
    const int shots = level.allowShotLimit ? level.shotLimit
                                           : static_cast<int>(static_cast<float>(level.timeLimit) / kQuickestShotSeconds);
    EXPECT_LE(level.star3Cond, bestShot * shots) << "best shot " << bestShot << ", " << shots << " shots";
}

// Whatever way the wind blows, a shot meant for a target's centre is aimed off it by the drop
// and the drift; the slowest rifle must still find the target's body there, or it cannot fire.
TEST_P(CampaignLevelTest, TheSlowestRifleCanAimForEveryTargetInAnyWind) {
    Load(Scene());
    Frames(1);
    const float velocity = ShippedContent::SlowestMuzzleVelocity();
    const engine::Vector3 muzzle =
        At(Scene() + "/" + std::string(BulletDemo::kArmsObjectName) + "/Muzzle").transform().position();
    for (TargetConfig* target : Targets()) {
        const engine::Vector3 centre = target->transform().parent()->position();
        const float t = engine::Vector3::Distance(muzzle, centre) / velocity;
        const float drop = t * t * 0.5f * 0.99f;
        const float drift = Level().vW * t * 0.99f;
        for (int degrees = 0; degrees < 360; degrees += 30) {
            const float r = static_cast<float>(degrees) * engine::kPi / 180;
            const engine::Vector3 aim{centre.x - drift * std::cos(r), centre.y - drop - drift * std::sin(r), centre.z};
            const engine::Ray ray{muzzle, (aim - muzzle).Normalized()};
            const auto hit = engine::Physics::Raycast(ray, 1000, {"TransTarget"});
            ASSERT_TRUE(hit) << target->gameObject().Path() << " wind at " << degrees;
            EXPECT_NE(hit->collider->gameObject().GetComponentInChildren<TargetConfig>(), nullptr);
        }
    }
}

// The recommended scope keeps every target in sight while it is held off: the drop at its
// distance and the whole drift of the level's wind, blowing straight up or down, for a new
// profile's rifle (the slowest a player shoots with), stay inside the picture's circle.
TEST_P(CampaignLevelTest, TheRecommendedScopeKeepsEveryTargetInSightWhileHeldOff) {
    Load(Scene());
    Frames(1);
    GameData::SetEquipingScopeIndex(Level().recommendedScope);
    auto& rifle = *At(Scene() + "/" + std::string(BulletDemo::kArmsObjectName)).GetComponent<BoltActionSniperRifle>();
    engine::Camera* eye = rifle.gunCamera.Get();
    engine::Camera* lens = rifle.camera.Get();
    ASSERT_TRUE(eye && lens);
    eye->fieldOfView = ScopeMagnification::AimFieldOfView(ScopePicture::kEyeRestFieldOfView, rifle.aimFOV);
    const float toRim = ScopePicture::FieldOfView(*lens, eye) * 0.5f * engine::kDegToRad;
    const float velocity = ShippedContent::StarterMuzzleVelocity();
    const engine::Vector3 muzzle = rifle.bulletDemo->playerPos->position();
    for (TargetConfig* target : Targets()) {
        const float distance = engine::Vector3::Distance(muzzle, target->transform().parent()->position());
        const engine::Vector2 deflection = BulletDemo::Deflection(distance, velocity, Level().vW, 90);
        EXPECT_LE(std::atan(std::abs(deflection.y) / distance), toRim)
            << target->gameObject().Path() << ": held off by " << deflection.y << " m at " << distance << " m";
    }
}

// Range leaves out its end, so the added 1 brings in level 50.
INSTANTIATE_TEST_SUITE_P(EveryLevel, CampaignLevelTest, ::testing::Range(1, kCampaignLevels + 1));

// The campaign as a whole: read from the scenes and the list, level by level.
class CampaignCurveTest : public GameWorldFixture {
protected:
    // Loads the scene, measures it and unloads it again, so that the next level is measured
    // without this one's objects. The result holds plain numbers and stays good after the unload.
    LevelLayout Layout(int number) {
        const std::string scene = SceneLoader::PveSceneName(number);
        Load(scene);
        LevelLayout layout;
        const std::vector<TargetConfig*> targets = At(scene + "/Targets").GetComponentsInChildren<TargetConfig>();
        const float muzzle = At(scene + "/" + std::string(BulletDemo::kArmsObjectName)).transform().position().z;
        for (TargetConfig* target : targets) {
            // Each target adds its share of the mean, measured along z alone: two targets 390 and
            // 410 ahead add 195 and 205, making 400. With no targets the loop does not run and
            // nothing is divided by zero.
            layout.distance += (target->transform().position().z - muzzle) / static_cast<float>(targets.size());
            // Moving alone is not enough to count as a patrol; at least one direction must be set
            // too.
            const bool patrols = target->isMove && (target->isLeft || target->isForward || target->isUp);
            if (patrols) {
                ++layout.moving;
                layout.fastestPatrol = std::max(layout.fastestPatrol, target->moveSpeed);
            }
        }
        // Steps the world until the unload is over. An empty text means that it finished without
        // an error.
        EXPECT_EQ(engine::SceneSteps::Await(*world_, *engine::SceneManager::UnloadSceneAsync(scene), "unload", 1.0f / 60), "");
        return layout;
    }
};

TEST_F(CampaignCurveTest, DifficultyRisesSmoothlyOverTheFiftyLevels) {
    const auto& levels = Campaign().levels();
    ASSERT_EQ(static_cast<int>(levels.size()), kCampaignLevels);
    std::vector<LevelLayout> layouts;
    for (const Pve::LevelAsset& level : levels) layouts.push_back(Layout(level.level));

    // From one still target at about 50 m in calm air to several patrolling ones at about 400 m
    // in a wind, which the recommended scope's view takes (below).
    EXPECT_NEAR(layouts.front().distance, 50, 5);
    EXPECT_NEAR(layouts.back().distance, 400, 20);
    EXPECT_EQ(levels.front().targetNum, 1);
    EXPECT_EQ(layouts.front().moving, 0);
    EXPECT_GE(levels.back().targetNum, 3);
    EXPECT_EQ(layouts.back().moving, levels.back().targetNum);
    EXPECT_EQ(levels.front().vW, 0);
    EXPECT_GE(levels.back().vW, 1);

    int timed = 0;
    const Pve::LevelAsset* lastShotLimited = nullptr;
    std::map<Pve::TargetType, const Pve::LevelAsset*> lastShotLimitedOfKind;
    const Pve::LevelAsset* lastTimed = nullptr;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Pve::LevelAsset& level = levels[i];
        SCOPED_TRACE("level " + std::to_string(level.level));
        if (i > 0) {
            const Pve::LevelAsset& before = levels[i - 1];
            // Each step is small and none goes back.
            EXPECT_GE(layouts[i].distance, layouts[i - 1].distance);
            EXPECT_LE(layouts[i].distance - layouts[i - 1].distance, 15);
            EXPECT_GE(level.vW, before.vW);
            EXPECT_LE(level.vW - before.vW, 0.5f);
            EXPECT_GE(level.targetNum, before.targetNum);
            EXPECT_GE(layouts[i].fastestPatrol, layouts[i - 1].fastestPatrol);
            EXPECT_GE(level.reward, before.reward);
        }
        if (level.allowShotLimit) {
            // Fewer bullets, each of which must score more for three stars.
            if (lastShotLimited) {
                EXPECT_LE(level.shotLimit, lastShotLimited->shotLimit);
            }
            if (const Pve::LevelAsset* same = lastShotLimitedOfKind[level.targetType]) {
                EXPECT_GE(level.star3Cond * same->shotLimit, same->star3Cond * level.shotLimit);
            }
            lastShotLimited = &level;
            lastShotLimitedOfKind[level.targetType] = &level;
        } else {
            ++timed;
            if (lastTimed) {
                EXPECT_LE(level.timeLimit, lastTimed->timeLimit);
            }
            lastTimed = &level;
        }
    }
    // About a third of the levels are timed, from generous to tight.
    EXPECT_GE(timed, kCampaignLevels / 4);
    EXPECT_LE(timed, kCampaignLevels * 2 / 5);
    ASSERT_NE(lastTimed, nullptr);
}

}  // namespace
