#include "app/headless/autoplay/PlayerModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/headless/autoplay/ReticleHold.h"
#include "engine/system/Random.h"
#include "game/shooting/ReticleGeometry.h"
#include "game/shooting/ScopePicture.h"
#include "game/shooting/ballistics/BulletDemo.h"

namespace {

constexpr engine::Vector2 kScreen{1280, 720};
constexpr int kDraws = 4000;

class PlayerModelTest : public testing::Test {
protected:
    PlayerModelTest() { engine::Random::Seed(7); }
};

double Deviation(const std::vector<double>& values) {
    double sum = 0, squares = 0;
    for (const double v : values) sum += v;
    const double mean = sum / static_cast<double>(values.size());
    for (const double v : values) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(values.size()));
}

// ---- The hold on the reticle -----------------------------------------------------------------

struct HoldCase {
    const char* name;
    float distance;
    float wind;
    float arrowDegrees;
    float pictureView;  // degrees: 22 the red dot's, 5.5 the 4x's, 3.67 the 6x's
};

class ReticleHoldTest : public PlayerModelTest, public testing::WithParamInterface<HoldCase> {};

// A player without error counts the hold that the solver's own reckoning asks, to the nearest
// mark, on the marks the window draws: held there, the shot lands on the centre within half a mark.
TEST_P(ReticleHoldTest, AFlawlessPlayerHoldsTheSolversReckoningToTheNearestMark) {
    const HoldCase& c = GetParam();
    const PlayerModel flawless(0);
    const ShotReading reading{c.distance, c.wind, c.arrowDegrees, 100};
    const ReticleHold hold = ReticleHold::Count(flawless, reading, c.pictureView, kScreen);
    const float radius = ScopePicture::Radius(kScreen);
    EXPECT_EQ(hold.milsPerMark, ReticleGeometry::Build(radius, c.pictureView, ReticleGeometry::kMarkReach).milsPerMark);
    ASSERT_GT(hold.milsPerMark, 0);

    const engine::Vector2 deflection =
        BulletDemo::Deflection(c.distance, 100, c.wind, static_cast<int>(std::lround(c.arrowDegrees)));
    const double step = hold.milsPerMark;
    EXPECT_EQ(hold.marksAcross, std::lround(1000 * deflection.x / c.distance / step));
    EXPECT_EQ(hold.marksUp, std::lround(1000 * deflection.y / c.distance / step));
    EXPECT_GT(std::abs(hold.marksAcross) + std::abs(hold.marksUp), 0) << "the case must ask for a hold";
    // The crosshair goes that many marks' pixels off the target, on the side the solver takes
    // the shot back from.
    EXPECT_NEAR(std::abs(hold.pixels.y),
                ReticleGeometry::OffsetOfMils(static_cast<float>(std::abs(hold.marksUp) * hold.milsPerMark), radius, c.pictureView),
                1e-3);
    const double pixelsPerMil = radius / std::tan(c.pictureView * 0.5 * engine::kDegToRad) / 1000;
    const double landingAcross = hold.pixels.x / pixelsPerMil - 1000 * deflection.x / c.distance;
    const double landingUp = hold.pixels.y / pixelsPerMil - 1000 * deflection.y / c.distance;
    EXPECT_LE(std::abs(landingAcross), 0.5 * step + 0.05) << "mils across";
    EXPECT_LE(std::abs(landingUp), 0.5 * step + 0.05) << "mils up";
}

INSTANTIATE_TEST_SUITE_P(Holds, ReticleHoldTest,
                         testing::Values(HoldCase{"red_dot_still_air", 160, 0, 0, 22},
                                         HoldCase{"four_x_crosswind", 200, 1.5f, 0, 5.5f},
                                         HoldCase{"four_x_wind_from_below", 250, 1, 270, 5.5f},
                                         HoldCase{"six_x_quartering", 300, 0.8f, 135, 55.0f / 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hold is taken 10 % too long or short at skill 1, a novice's twice as far off: a long hold
// comes out a mark wrong more often than a short one.
TEST_F(PlayerModelTest, TheHoldsErrorGrowsWithTheSkillAndTheHold) {
    const auto wrongShare = [](double skill, double marks) {
        const PlayerModel player(skill);
        int wrong = 0;
        for (int i = 0; i < kDraws; ++i) wrong += player.CountMarks(marks) != std::lround(marks) ? 1 : 0;
        return static_cast<double>(wrong) / kDraws;
    };
    EXPECT_EQ(wrongShare(0, 10.4), 0);
    // 10.4 marks off by 10 %: a mark wrong past 0.1 too long or 0.9 too short of the mark.
    EXPECT_NEAR(wrongShare(1, 10.4), 0.655, 0.03);
    EXPECT_NEAR(wrongShare(2, 10.4), 0.815, 0.03);
    EXPECT_EQ(wrongShare(2, 0.2), 0) << "a hold well short of half a mark is no mark, however taken";
}

// ---- The hand and the eye --------------------------------------------------------------------

TEST_F(PlayerModelTest, ADragMissesByThreePixelsASkill) {
    for (const double skill : {0.3, 1.0, 2.0}) {
        const PlayerModel player(skill);
        std::vector<double> across, up;
        for (int i = 0; i < kDraws; ++i) {
            const engine::Vector2 miss = player.DragMiss();
            across.push_back(miss.x);
            up.push_back(miss.y);
        }
        EXPECT_NEAR(Deviation(across), 3 * skill, 0.05 * 3 * skill) << "skill " << skill;
        EXPECT_NEAR(Deviation(up), 3 * skill, 0.05 * 3 * skill) << "skill " << skill;
        EXPECT_GE(player.SteadyPixels(), 1.5);
    }
    EXPECT_EQ(PlayerModel(0).DragMiss(), (engine::Vector2{0, 0}));
}

TEST_F(PlayerModelTest, TheArrowAndTheDistanceAreMisjudgedByTheSkill) {
    const PlayerModel average(1);
    std::vector<double> arrow, distance;
    for (int i = 0; i < kDraws; ++i) {
        arrow.push_back(average.ReadArrow(40));
        distance.push_back(average.JudgeDistance(300));
    }
    EXPECT_NEAR(Deviation(arrow), 8, 0.4);
    EXPECT_NEAR(Deviation(distance), 24, 1.2) << "8 % of 300 m, said to 5 m";
    for (const double judged : distance) EXPECT_EQ(std::fmod(judged, 5.0), 0) << judged;
    const PlayerModel flawless(0);
    EXPECT_EQ(flawless.ReadArrow(40), 40);
    EXPECT_EQ(flawless.JudgeDistance(298), 300) << "a flawless judge still says round numbers";
}

// The pace: a reaction, a drag and a reading take longer at a lower skill, and a longer drag or
// a hold of more marks longer still.
TEST_F(PlayerModelTest, TheTimesGrowWithTheSkillAndTheWork) {
    const PlayerModel expert(0.3), average(1), novice(2);
    EXPECT_DOUBLE_EQ(average.ReactionSeconds(), 0.3);
    EXPECT_LT(expert.ReactionSeconds(), average.ReactionSeconds());
    EXPECT_LT(average.ReactionSeconds(), novice.ReactionSeconds());
    EXPECT_LT(average.ReadingSeconds(2), novice.ReadingSeconds(2));
    EXPECT_LT(average.ReadingSeconds(2), average.ReadingSeconds(8));
    EXPECT_LT(average.DragSeconds(10), average.DragSeconds(200));
    EXPECT_GT(average.DragSeconds(0), 0.1);
}

// The same seed draws the same player.
TEST_F(PlayerModelTest, SeededDrawsRepeat) {
    const PlayerModel player(1.5);
    const auto draw = [&] {
        engine::Random::Seed(99);
        const engine::Vector2 miss = player.DragMiss();
        return std::vector<double>{miss.x, miss.y, player.ReadArrow(10), player.JudgeDistance(250),
                                   static_cast<double>(player.CountMarks(3.4)), player.PatrolSpeedRead()};
    };
    EXPECT_EQ(draw(), draw());
}

}  // namespace
