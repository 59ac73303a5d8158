#include "app/headless/autoplay/PlayerModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Random.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/shooting/ballistics/RoomManager.h"
#include "support/game/GameWorldFixture.h"

namespace {

constexpr float kMuzzleVelocity = 120;

// The shipped solver on arms at 1.6 m, with a rifle of known velocity, and one target.
class PlayerModelTest : public GameWorldFixture {
protected:
    PlayerModelTest() {
        ReadCSV::gunConfig.assign(3, GunConfig{"test", kMuzzleVelocity, 1, 1, 1, 1});
        GameData::SetEquipingWeaponIndex(1);
        arms_ = engine::GameObject::Create(std::string(BulletDemo::kArmsObjectName));
        arms_->transform().SetPosition({0, 1.6f, 0});
        solver_ = arms_->AddComponent<BulletDemo>();
        solver_->playerPos = &arms_->transform();
        std::string error;
        solver_->spawnObj = engine::TemplateRef(world_->content().FindTemplate("Bullet", error));
        engine::Random::Seed(7);
    }

    // The situation the solver will fire in: its wind, and the direction the HUD shows.
    ShotSituation Situation(engine::Vector3 centre, float wind, float arrowDegrees) const {
        BulletDemo::ValueWind = wind;
        Pvp::RoomManager::currentPointerDirection = arrowDegrees;
        ShotSituation shot;
        shot.muzzle = arms_->transform().position();
        shot.centre = centre;
        shot.muzzleVelocity = kMuzzleVelocity;
        shot.windSpeed = wind;
        shot.angleWind = static_cast<int>(Pvp::RoomManager::CurrentWindDirection());
        return shot;
    }

    // Where the solver lands a shot aimed at `aim`, in x and y.
    static engine::Vector2 Landing(const ShotSituation& shot, engine::Vector3 aim) {
        const engine::Vector2 deflection =
            BulletDemo::Deflection(engine::Vector3::Distance(shot.muzzle, aim), shot.muzzleVelocity, shot.windSpeed,
                                   shot.angleWind);
        return {aim.x - deflection.x, aim.y - deflection.y};
    }

    engine::GameObject* arms_ = nullptr;
    BulletDemo* solver_ = nullptr;
};

struct ShotCase {
    const char* name;
    engine::Vector3 centre;
    float wind;
    float arrowDegrees;
};

class ZeroSkillTest : public PlayerModelTest, public testing::WithParamInterface<ShotCase> {};

// A player without error lands on the centre through the real Fire, wind and drop taken out.
TEST_P(ZeroSkillTest, LandsOnTheCentreThroughTheSolver) {
    const ShotCase& c = GetParam();
    const ShotSituation shot = Situation(c.centre, c.wind, c.arrowDegrees);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition(c.centre);
    target->AddComponent<TargetConfig>();

    const PlayerModel player(0);
    solver_->Fire(player.Aim(shot), target);

    EXPECT_EQ(solver_->AngleWind, shot.angleWind);
    EXPECT_NEAR(solver_->returnPoiont.x, c.centre.x, 1e-4);
    EXPECT_NEAR(solver_->returnPoiont.y, c.centre.y, 1e-4);
    EXPECT_GT(std::hypot(solver_->DH, solver_->DV), 0.05f) << "the case must have something to take out";
}

INSTANTIATE_TEST_SUITE_P(Shots, ZeroSkillTest,
                         testing::Values(ShotCase{"still_air_near", {0, 1.5f, 50}, 0, 0},
                                         ShotCase{"crosswind", {-3, 1.5f, 200}, 3, 90},
                                         ShotCase{"quartering_wind", {6, 2, 300}, 4.5f, 50},
                                         ShotCase{"far_and_strong", {-16, 1.5f, 400}, 6, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

// The aiming error is S mils at the target's distance: the spread across in still air is S mm
// per metre (the drop reading adds to the spread up and down only).
TEST_F(PlayerModelTest, SpreadAcrossIsTheSkillInMils) {
    const ShotSituation shot = Situation({0, 1.5f, 250}, 0, 0);
    const double distance = engine::Vector3::Distance(shot.muzzle, shot.centre);
    double previous = 0;
    for (const double skill : {0.3, 1.0, 2.0}) {
        const PlayerModel player(skill);
        constexpr int kShots = 4000;
        double sumSquares = 0;
        for (int i = 0; i < kShots; ++i) sumSquares += std::pow(Landing(shot, player.Aim(shot)).x - shot.centre.x, 2);
        const double spread = std::sqrt(sumSquares / kShots);
        EXPECT_NEAR(spread, skill * distance / 1000, 0.05 * skill * distance / 1000) << "skill " << skill;
        EXPECT_GT(spread, previous);
        previous = spread;
    }
}

// Misreading the wind costs more the stronger it is: at the same skill a windy shot spreads wider.
TEST_F(PlayerModelTest, WindReadingErrorGrowsWithTheWind) {
    const PlayerModel player(1);
    const auto spread = [&](float wind) {
        const ShotSituation shot = Situation({0, 1.5f, 300}, wind, 90);  // straight across
        double sumSquares = 0;
        for (int i = 0; i < 2000; ++i) sumSquares += std::pow(Landing(shot, player.Aim(shot)).x - shot.centre.x, 2);
        return std::sqrt(sumSquares / 2000);
    };
    EXPECT_GT(spread(5), 1.5 * spread(0));
}

// The pace: never quicker than the raise, slower with the skill, the distance, the wind and a patrol.
TEST_F(PlayerModelTest, ShotTimeGrowsWithTheSkillAndTheShotsDifficulty) {
    const auto meanSeconds = [](double skill, ShotSituation shot) {
        const PlayerModel player(skill);
        double sum = 0;
        for (int i = 0; i < 500; ++i) {
            const float seconds = player.ShotSeconds(shot);
            EXPECT_GT(seconds, 0.8f);
            sum += seconds;
        }
        return sum / 500;
    };
    const ShotSituation easy = Situation({0, 1.5f, 50}, 0, 0);
    ShotSituation far = easy;
    far.centre.z = 400;
    ShotSituation windy = easy;
    windy.windSpeed = 6;
    ShotSituation patrol = easy;
    patrol.patrolSpeed = 1;

    EXPECT_LT(meanSeconds(0, easy), meanSeconds(1, easy));
    EXPECT_LT(meanSeconds(1, easy), meanSeconds(2, easy));
    for (const ShotSituation& harder : {far, windy, patrol}) EXPECT_LT(meanSeconds(1, easy), meanSeconds(1, harder));
}

// The same seed draws the same shots.
TEST_F(PlayerModelTest, SeededDrawsRepeat) {
    const ShotSituation shot = Situation({2, 1.5f, 200}, 3, 30);
    const PlayerModel player(1.5);
    const auto draw = [&] {
        engine::Random::Seed(99);
        const engine::Vector3 aim = player.Aim(shot);
        return std::vector<float>{aim.x, aim.y, player.ShotSeconds(shot)};
    };
    EXPECT_EQ(draw(), draw());
}

}  // namespace
