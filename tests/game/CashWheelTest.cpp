#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WheelRig.h"
#include "engine/core/World.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/CashWheel.h"
#include "sdk/store/Store.h"
#include "support/game/GameWorldFixture.h"

namespace {

using sdk::store::Outcome;
using sdk::store::Store;

// A cash wheel over the shipped store settings (0.5 s from the sheet to the store's answer).
class CashWheelTest : public GameWorldFixture {
protected:
    std::vector<std::string> Purchases() const { return traces_.Records("purchase"); }

    WheelRig<MiniGame::CashWheel> rig_;
};

struct OutcomeCase {
    const char* name;
    Outcome outcome;
    bool spins;
};
// Lets GoogleTest show a case by its name in messages.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }
class CashWheelOutcomeTest : public CashWheelTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(CashWheelOutcomeTest, TheWheelSpinsOnlyAfterACompletedPurchase) {
    Store::SetOutcome(GetParam().outcome);
    rig_.wheel->PressSpin();
    EXPECT_FALSE(rig_.spinner->IsSpinning()) << "spun before the store answered";
    EXPECT_EQ(Purchases(), std::vector<std::string>{"buy cash_wheel_spin"});
    // 60 frames are 1 s, twice the store's delay, so the answer has arrived by the checks below.
    Frames(60);
    EXPECT_EQ(rig_.spinner->IsSpinning(), GetParam().spins);
    EXPECT_EQ(traces_.Contains("event", "CashSpin"), GetParam().spins);
    EXPECT_EQ(traces_.Contains("log", "Cash -4.99 ------------------"), GetParam().spins);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CashWheelOutcomeTest,
                         ::testing::Values(OutcomeCase{"complete", Outcome::Complete, true},
                                           OutcomeCase{"cancel", Outcome::Cancel, false},
                                           OutcomeCase{"fail", Outcome::Fail, false}));

// A press on a wheel being bought for or spinning used to start another purchase for the same spin.
TEST_F(CashWheelTest, APressWhileThePurchaseIsOpenOrTheWheelSpinsBuysNothingMore) {
    Store::SetOutcome(Outcome::Complete);
    rig_.wheel->PressSpin();
    // Comes while the first purchase is still unanswered; the press after the wait meets a
    // spinning wheel instead.
    rig_.wheel->PressSpin();
    Frames(60);
    ASSERT_TRUE(rig_.spinner->IsSpinning());
    rig_.wheel->PressSpin();
    Frames(60);
    // Comparing the whole list catches an extra purchase at either press.
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"buy cash_wheel_spin", "complete cash_wheel_spin"}));
}

// A purchase that completed after the wheel had gone (Spin, then Close) used to be dropped: the
// player paid for a spin that never came. It is delivered as a bought spin, kept for the next press.
TEST_F(CashWheelTest, ASpinBoughtWhileTheWheelIsGoneWaitsForTheNextPressWithoutASecondPurchase) {
    Store::SetOutcome(Outcome::Complete);
    rig_.wheel->PressSpin();
    engine::Destroy(rig_.root);
    Frames(60);
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"buy cash_wheel_spin", "complete cash_wheel_spin"}));
    EXPECT_EQ(GameData::CashWheelSpins(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("CashWheelSpins", 0), 1);

    WheelRig<MiniGame::CashWheel> reopened;
    reopened.wheel->PressSpin();
    EXPECT_TRUE(reopened.spinner->IsSpinning());
    EXPECT_EQ(Purchases().size(), 2u) << "bought again";
    EXPECT_EQ(GameData::CashWheelSpins(), 0);
    EXPECT_TRUE(engine::Prefs::HasKey(MiniGame::CashWheel::kPrizeKey)) << "the spin's prize is drawn with it";
}

TEST_F(CashWheelTest, ACancelledPurchaseLeavesTheWheelFreeToBuyAgain) {
    Store::SetOutcome(Outcome::Cancel);
    rig_.wheel->PressSpin();
    Frames(60);
    // Changed after the first answer has arrived, so it applies to the second purchase.
    Store::SetOutcome(Outcome::Complete);
    rig_.wheel->PressSpin();
    Frames(60);
    EXPECT_TRUE(rig_.spinner->IsSpinning());
}

}  // namespace
