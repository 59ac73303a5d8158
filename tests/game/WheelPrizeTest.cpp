/*
 * Spins a gem wheel on a test profile and checks what is charged, what is stored and what is paid.
 * The rig fixes the sector that will be drawn, pressing spin charges the price and records the
 * prize, and stepping frames brings the wheel to rest, when the prize is paid and a popup tells of
 * it. Other tests cut that path short: a spin refused for its price, a prize record left in the
 * store and settled later, and a wheel switched off while turning. Balances live in GameData and
 * the stored record in Prefs, so tests read both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "WheelRig.h"
#include "engine/core/World.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/WriteBoundary.h"
#include "game/UnfinishedPayments.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/GemWheel.h"
#include "game/meta/wheel/OwedPrize.h"
#include "game/ui/PopupHub.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Text.h"

namespace {

using MiniGame::GemWheel;
using MiniGame::RewardType;

// A gem wheel on a profile of 1000 diamonds and 200 coins, with a popup hub over the shipped
// popups, so that the prize popup and the tool tip show.
class WheelPrizeTest : public GameWorldFixture {
protected:
    // Members are built before this body runs, so the rig's wheel already exists when the hub is
    // added and the balances are set.
    WheelPrizeTest() {
        engine::GameObject::Create("Hub")->AddComponent<PopupHub>();
        GameData::SetDiamonds(1000);
        GameData::SetCoins(200);
    }

    // Spins, stops on `sector` and steps `afterStop` seconds.
    void SpinOnto(std::size_t sector, float afterStop) {
        // Comes before the press because the prize is drawn as the spin starts; fixing the sector
        // later would not change the result.
        rig_.OnlySector(sector);
        rig_.wheel->PressSpin();
        // Lets the wheel run a little over a second, at 60 frames a second, before it is told to
        // stop.
        Frames(70);
        rig_.wheel->PressStop();
        Frames(static_cast<int>(afterStop * 60));
    }
    // The message on the live popup of that name.
    static std::string PopupText(const std::string& popup) {
        // Looks among the live popups for one of that name with a "Message" child that has a Text.
        // When there is none the marker comes back, such as "(no ToolTip)", which the price test
        // expects after a spin that was paid for.
        for (const uifw::Popup* shown : engine::FindObjectsOfType<uifw::Popup>())
            if (shown->popupName() == popup)
                if (const engine::Transform* message = shown->transform().Find("Message"))
                    if (const auto* text = message->gameObject().GetComponent<uifw::Text>()) return text->text;
        return "(no " + popup + ")";
    }

    WheelRig<GemWheel> rig_;
};

// One prize: what the profile holds before, and what it must hold after the wheel rests.
struct PrizeCase {
    const char* name;
    RewardType type;
    int amount;
    // Changes the profile before the spin; null when the starting profile will do.
    std::function<void()> before;
    // Looks at the profile itself, since kinds pay into different places: a balance, or the lock
    // value of a rifle or scope.
    std::function<bool()> paid;
    const char* says;
};
void PrintTo(const PrizeCase& c, std::ostream* out) { *out << c.name; }

class WheelPrizeKindTest : public WheelPrizeTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(WheelPrizeKindTest, ThePrizeOfTheSectorTheWheelRestsOnIsPaidWhenItRests) {
    const PrizeCase& c = GetParam();
    if (c.before) c.before();
    // The prize is put in place before the spin, because the draw reads it then.
    rig_.prizes[6] = {c.name, c.type, RewardType::Coins, c.amount, 1};
    SpinOnto(6, 1);
    // The loop below would be skipped on a wheel already at rest, and the checks for an early
    // payment with it.
    ASSERT_TRUE(rig_.spinner->IsSpinning()) << "rested already";
    // Read after the spin has started, so the price of 10 diamonds is already off.
    const int coins = GameData::Coins(), diamonds = GameData::Diamonds();
    // Stops after 1200 frames, 20 seconds, so a wheel that does not come to rest ends in failed
    // checks and not an endless loop. Balances are compared before each frame, so the frame in
    // which the wheel rests may pay.
    for (int frame = 0; frame < 1200 && rig_.spinner->IsSpinning(); ++frame) {
        EXPECT_EQ(GameData::Coins(), coins) << "paid before the rest";
        EXPECT_EQ(GameData::Diamonds(), diamonds) << "paid before the rest";
        Frames(1);
    }
    EXPECT_EQ(rig_.spinner->SectorUnderPointer(), 6);
    // An owned item pays coins instead: the Kar98K brings 200 + 1000 = 1200, the 6x scope 200 +
    // 2500 = 2700. At 2147483600 coins a prize of 100 would pass the largest int, so the balance
    // must stop at 2147483647 while the message still says +100.
    EXPECT_TRUE(c.paid());
    // Half a second for the prize popup to come up before its text is read.
    Frames(30);
    EXPECT_EQ(PopupText("Wheel Prize"), c.says);
}

// The profile starts at 200 coins and, after the spin's 10, 990 diamonds; it owns rifle 1 and
// scope 0 only.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, WheelPrizeKindTest,
    ::testing::Values(
        PrizeCase{"Coins", RewardType::Coins, 500, nullptr, [] { return GameData::Coins() == 700; }, "+500 Coins"},
        PrizeCase{"Gem", RewardType::Gem, 20, nullptr, [] { return GameData::Diamonds() == 1010; }, "+20 Diamonds"},
        PrizeCase{"Blank", RewardType::Blank, 0, nullptr,
                  [] { return GameData::Coins() == 200 && GameData::Diamonds() == 990; }, "No prize this time"},
        PrizeCase{"NewRifle", RewardType::SniperSvd, 1, nullptr,
                  [] { return GameData::IsRifleTwoLock() == 1 && GameData::Coins() == 200; }, "You won the SVD!"},
        PrizeCase{"OwnedRifle", RewardType::Sniper98K, 1, nullptr,
                  [] { return GameData::IsRifleOneLock() == 1 && GameData::Coins() == 1200; },
                  "You own the Kar98K already: +1000 Coins"},
        PrizeCase{"NewScope", RewardType::ScopeAcog, 1, nullptr,
                  [] { return GameData::IsFourXLock() == 1 && GameData::Coins() == 200; }, "You won the ACOG 4x scope!"},
        PrizeCase{"OwnedScope", RewardType::Scope6X, 1, [] { GameData::SetIsSixXLock(1); },
                  [] { return GameData::Coins() == 2700; }, "You own the 6x scope already: +2500 Coins"},
        PrizeCase{"Barrett", RewardType::SniperBarrettM82, 1, nullptr, [] { return GameData::IsRifleNineLock() == 1; },
                  "You won the Barrett M82!"},
        // The sum used to wrap round to a negative balance.
        PrizeCase{"CoinsBeyondTheLargest", RewardType::Coins, 100, [] { GameData::SetCoins(2147483600); },
                  [] { return GameData::Coins() == 2147483647; }, "+100 Coins"}));

// A balance, whether it is enough for a spin, and the balance left after the press.
struct GemCase {
    int diamonds;
    bool spins;
    int after;
};
class GemWheelPriceTest : public WheelPrizeTest, public ::testing::WithParamInterface<GemCase> {};

TEST_P(GemWheelPriceTest, ASpinCostsTenDiamondsAndFewerShowTheToolTip) {
    GameData::SetDiamonds(GetParam().diamonds);
    rig_.wheel->PressSpin();
    EXPECT_EQ(rig_.spinner->IsSpinning(), GetParam().spins);
    EXPECT_EQ(GameData::Diamonds(), GetParam().after);
    // The analytics event goes with a spin that starts; a refused press must not record it.
    EXPECT_EQ(traces_.Contains("event", "GemSpin"), GetParam().spins);
    EXPECT_EQ(PopupText("ToolTip"), GetParam().spins ? "(no ToolTip)" : "Gem is not enough");
}

// 9 and 10 lie on either side of the price: 9 is refused and stays 9, while 10 is just enough and
// leaves 0.
INSTANTIATE_TEST_SUITE_P(Balances, GemWheelPriceTest,
                         ::testing::Values(GemCase{9, false, 9}, GemCase{10, true, 0}, GemCase{0, false, 0},
                                           GemCase{25, true, 15}));

// Spin pressed again on a running wheel used to charge another 10 diamonds for the same spin.
TEST_F(WheelPrizeTest, ASpinPressWhileTheWheelSpinsChargesNothing) {
    // Enough for three spins, so a second or third charge would go through and be seen: one charge
    // leaves 20, two would leave 10.
    GameData::SetDiamonds(30);
    rig_.wheel->PressSpin();
    Frames(70);
    rig_.wheel->PressSpin();
    rig_.wheel->PressStop();
    rig_.wheel->PressSpin();  // slowing
    EXPECT_EQ(GameData::Diamonds(), 20);
    EXPECT_EQ(traces_.Records("event").size(), 1u);
}

int g_wheelCommits = 0;
// A plain function with a counter outside the tests, as the watcher has no fixture to write to.
// Other boundary events add 0; the test sets the counter back to 0 before it watches.
void CountWheelCommit(std::string_view what) { g_wheelCommits += what == "store commit"; }

// The payment used to be taken at the spin and the prize paid some seconds later, when the wheel
// rested: a game stopped between the two kept the diamonds and paid nothing.
TEST_F(WheelPrizeTest, ThePaymentAndTheDrawnPrizeAreStoredInOneCommitAsTheSpinStarts) {
    rig_.OnlySector(3);
    rig_.prizes[3].amount = 250;
    g_wheelCommits = 0;
    // Watches the press alone, so writes from setting up are not counted, and takes the watcher
    // off again before the checks so that it does not outlast the test.
    engine::WriteBoundary::Watch(&CountWheelCommit);
    rig_.wheel->PressSpin();
    engine::WriteBoundary::Watch(nullptr);
    EXPECT_EQ(g_wheelCommits, 1);
    // Reads the store and not GameData, to show that the new balance has been written there: 1000
    // - 10.
    EXPECT_EQ(engine::Prefs::GetInt("Diamonds", 0), 990);
    // The text is compared character for character, so a change in the record's fields or their
    // order fails here.
    EXPECT_EQ(engine::Prefs::GetString(GemWheel::kPrizeKey, ""),
              R"({"amount":250,"name":"Prize 3","rewardType":"Coins"})");
    // The target is already set at the press, long before the wheel stops, and matches the sector
    // whose prize was recorded.
    EXPECT_EQ(rig_.spinner->TargetIndex(), 3) << "the wheel shows the prize drawn";
}

TEST_F(WheelPrizeTest, APrizeAStoppedGameLeftDrawnIsPaidAtTheNextStart) {
    // Writes the record a spin would have left, without spinning, so the wheel itself plays no
    // part in the payment.
    MiniGame::OwedPrize::Record(GemWheel::kPrizeKey, {"Coins 300", RewardType::Coins, RewardType::Coins, 300, 1});
    UnfinishedPayments::Settle();
    EXPECT_EQ(GameData::Coins(), 500);
    // Removing the key is what keeps the second Settle from paying again: 200 + 300 stays 500.
    EXPECT_FALSE(engine::Prefs::HasKey(GemWheel::kPrizeKey));
    EXPECT_TRUE(traces_.Contains("log", "wheel prize Coins 300: +300 Coins"));
    Frames(30);
    EXPECT_EQ(PopupText("Wheel Prize"), "+300 Coins");
    UnfinishedPayments::Settle();
    EXPECT_EQ(GameData::Coins(), 500) << "paid once";
}

TEST_F(WheelPrizeTest, ADamagedPrizeRecordIsKeptAsideAndPaysNothing) {
    // Valid JSON, but the name is a number and the other fields are absent, so this tests the
    // reading of the record and not just the parsing.
    engine::Prefs::SetString(GemWheel::kPrizeKey, "{\"name\": 5}");
    UnfinishedPayments::Settle();
    EXPECT_EQ(GameData::Coins(), 200);
    EXPECT_FALSE(engine::Prefs::HasKey(GemWheel::kPrizeKey));
    EXPECT_TRUE(traces_.Contains("log", "wheel prize: the stored \"GemWheel.prize\" is damaged"));
    // Matches the log up to the dash; what follows in the new key is left open.
    EXPECT_TRUE(traces_.Contains("log", "kept it under \"GemWheel.prize.damaged-"));
}

// The popup goes away mid-spin (closed, or another tab shown): the paid spin still pays.
struct LeaveCase {
    const char* when;
    bool stopPressed;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.when; }
class WheelLeftMidSpinTest : public WheelPrizeTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(WheelLeftMidSpinTest, AWheelThatGoesAwayMidSpinPaysTheSpinOnceAtOnce) {
    rig_.OnlySector(2);
    rig_.prizes[2].amount = 300;
    rig_.wheel->PressSpin();
    Frames(70);
    // Covers both phases of a spin: without the press the wheel is still running when it goes
    // away, with it the wheel is slowing down.
    if (GetParam().stopPressed) rig_.wheel->PressStop();
    Frames(10);
    // No frame runs between this and the next check, so the 300 coins must be paid while the
    // object is being switched off: 200 + 300 = 500.
    rig_.root->SetActive(false);
    EXPECT_EQ(GameData::Coins(), 500);
    rig_.root->SetActive(true);
    // Coming back must not resume the spin: the wheel stands still on the sector that was paid.
    EXPECT_FALSE(rig_.spinner->IsSpinning());
    EXPECT_EQ(rig_.spinner->SectorUnderPointer(), 2);
    // Ten seconds, time for a spin still under way to come to rest and pay a second time.
    Frames(600);
    EXPECT_EQ(GameData::Coins(), 500) << "paid once";
    // Shows that leaving mid-spin has not left the wheel in a state that refuses a new press.
    rig_.wheel->PressSpin();
    EXPECT_TRUE(rig_.spinner->IsSpinning()) << "the wheel takes the next spin";
}

INSTANTIATE_TEST_SUITE_P(Moments, WheelLeftMidSpinTest,
                         ::testing::Values(LeaveCase{"Running", false}, LeaveCase{"Slowing", true}));

}  // namespace
