#include <gtest/gtest.h>

#include "WheelRig.h"
#include "engine/system/Random.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/GemWheel.h"
#include "support/game/GameWorldFixture.h"

namespace {

using MiniGame::GemWheel;

class SpinnerTest : public GameWorldFixture {
protected:
    SpinnerTest() { GameData::SetDiamonds(1000); }

    // Steps frames until the stop has come to rest, for at most `seconds`; whether it did.
    bool UntilRest(float seconds) {
        for (int frame = 0; frame < seconds * 60 && rig_.spinner->IsStopping(); ++frame) Frames(1);
        return !rig_.spinner->IsStopping();
    }
    void SetAngle(float z) { rig_.disc->transform().SetLocalEulerAngles({0, 0, z}); }

    WheelRig<GemWheel> rig_;
};

// The wheel held still at an angle, and a stop to a target: whether the search finds it there.
struct SectorWindowCase {
    int target;
    float z;
    bool found;
};
void PrintTo(const SectorWindowCase& c, std::ostream* out) { *out << "target " << c.target << " at " << c.z; }

class SpinnerWindowTest : public SpinnerTest, public ::testing::WithParamInterface<SectorWindowCase> {};

TEST_P(SpinnerWindowTest, TheSearchEndsOnlyInsideTheTargetsStrictWindow) {
    const SectorWindowCase c = GetParam();
    // A still wheel: no speed, no slowing, so the search reads this angle every 0.2 s.
    rig_.spinner->_speed = 0;
    rig_.spinner->stopSpeed = 0;
    rig_.spinner->stopDuration = 0;
    SetAngle(c.z);
    rig_.spinner->SetTargetIndex(c.target);
    rig_.spinner->Stop();
    EXPECT_EQ(UntilRest(3), c.found);
}

INSTANTIATE_TEST_SUITE_P(EightSectors, SpinnerWindowTest,
                         ::testing::Values(SectorWindowCase{2, 67.4f, false}, SectorWindowCase{2, 67.6f, true},
                                           SectorWindowCase{2, 90.0f, true}, SectorWindowCase{2, 112.4f, true},
                                           SectorWindowCase{2, 112.6f, false}, SectorWindowCase{0, 0.0f, true},
                                           SectorWindowCase{0, 22.4f, true}, SectorWindowCase{0, 22.6f, false},
                                           SectorWindowCase{0, 340.0f, false}, SectorWindowCase{7, 337.4f, true}));

struct RunningCase {
    float runningSpeed;
    bool running;
};
class SpinnerIdleTest : public SpinnerTest, public ::testing::WithParamInterface<RunningCase> {};

TEST_P(SpinnerIdleTest, AtTheIdleHundredItRunsWhenTheRunningSpeedIsAtMostTenAbove) {
    rig_.spinner->runningSpeed = GetParam().runningSpeed;
    EXPECT_FLOAT_EQ(rig_.spinner->_speed, 100);
    EXPECT_EQ(rig_.spinner->IsRunning(), GetParam().running);
}

INSTANTIATE_TEST_SUITE_P(RunningSpeeds, SpinnerIdleTest,
                         ::testing::Values(RunningCase{110, true}, RunningCase{90, true}, RunningCase{110.5f, false},
                                           RunningCase{720, false}));

TEST_F(SpinnerTest, TheWheelTurnsClockwiseAtTheIdleSpeedBeforeAnySpin) {
    Frames(30);  // half a second at 100 degrees a second, turning the negative way
    EXPECT_NEAR(rig_.disc->transform().localEulerAngles().z, 310, 0.5);
}

TEST_F(SpinnerTest, AStopDuringTheSpeedUpIsTakenOnceTheSpeedIsWithinTenOfTheRunningSpeed) {
    rig_.wheel->PressSpin();
    float speedBefore = rig_.spinner->_speed;
    for (int frame = 0; frame < 120 && !rig_.spinner->IsStopping(); ++frame) {
        speedBefore = rig_.spinner->_speed;
        rig_.wheel->PressStop();
        if (!rig_.spinner->IsStopping()) Frames(1);
    }
    ASSERT_TRUE(rig_.spinner->IsStopping()) << "the stop was never taken";
    EXPECT_GE(speedBefore, 710);
    EXPECT_LT(speedBefore, 720) << "taken only at the full speed, not within 10 of it";
}

TEST_F(SpinnerTest, EachSpinComesToRestOnTheDrawnSector) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        engine::Random::Seed(seed);
        rig_.wheel->PressSpin();
        Frames(60 + static_cast<int>(seed) * 7);  // stops at different angles
        rig_.wheel->PressStop();
        const int drawn = rig_.spinner->TargetIndex();
        ASSERT_TRUE(UntilRest(20)) << "seed " << seed << ": no rest";
        EXPECT_EQ(rig_.spinner->SectorUnderPointer(), drawn) << "seed " << seed;
        EXPECT_FLOAT_EQ(rig_.spinner->_speed, 0);
        EXPECT_FALSE(rig_.spinner->IsSpinning());
    }
}

// A target off the wheel is a window the wheel never enters: the wheel used to search for ever.
// It now rests where it slows and says why.
TEST_F(SpinnerTest, ATargetOffTheWheelRestsWhereItSlowsAndSaysWhy) {
    rig_.spinner->SpeedUp();
    Frames(70);
    rig_.spinner->SetTargetIndex(-1);
    rig_.spinner->Stop();
    EXPECT_TRUE(UntilRest(5));
    EXPECT_FLOAT_EQ(rig_.spinner->_speed, 0);
    EXPECT_TRUE(traces_.Contains("log", "target sector -1 is not on a wheel of 8 sectors"));
    EXPECT_FALSE(rig_.spinner->IsSpinning()) << "free for the next spin";
}

// No sector can be drawn: the wheel would take a payment it can pay nothing for, so it takes no spin.
TEST_F(SpinnerTest, AWheelWithNoSectorToDrawTakesNoSpinAndNoPayment) {
    for (auto& prize : rig_.prizes) prize.weight = 0;
    const int coins = GameData::Coins();
    rig_.wheel->PressSpin();
    EXPECT_FALSE(rig_.spinner->IsSpinning());
    EXPECT_EQ(GameData::Diamonds(), 1000);
    EXPECT_EQ(GameData::Coins(), coins);
    EXPECT_TRUE(traces_.Contains("log", "no sector has a prize that can be drawn, so the spin is not taken"));
    for (auto& prize : rig_.prizes) prize.weight = 1;
    rig_.wheel->PressSpin();
    EXPECT_TRUE(rig_.spinner->IsSpinning()) << "the wheel takes the next spin";
}

TEST_F(SpinnerTest, ASecondStopWhileTheFirstSlowsTheWheelIsIgnored) {
    const int coins = GameData::Coins();
    rig_.OnlySector(3);
    rig_.wheel->PressSpin();
    Frames(70);
    rig_.wheel->PressStop();
    rig_.OnlySector(5);
    rig_.wheel->PressStop();  // the speed is still near the running speed
    EXPECT_EQ(rig_.spinner->TargetIndex(), 3);
    ASSERT_TRUE(UntilRest(20));
    EXPECT_EQ(rig_.spinner->SectorUnderPointer(), 3);
    Frames(60);
    EXPECT_EQ(GameData::Coins(), coins + 100) << "one stop, one prize";
}

}  // namespace
