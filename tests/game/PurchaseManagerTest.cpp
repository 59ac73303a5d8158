/*
 * Buys products through Monetize::PurchaseManager with the store's answer fixed in advance, and
 * checks both what the caller hears and what the player gets. Buy only starts a purchase; the
 * answer comes while Frames runs the game on, so a test sets the outcome, buys, runs frames and
 * then looks. Grants are tested apart from the callbacks, together with the list of delivered
 * orders in Prefs that keeps an order from being credited twice when the store hands it over
 * again.
 */
#include "game/services/PurchaseManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/data/GameData.h"
#include "sdk/store/PurchaseLedger.h"
#include "sdk/store/Store.h"
#include "support/game/GameWorldFixture.h"

namespace {

using sdk::store::Outcome;
using sdk::store::Store;

// The facade over the shipped store settings (0.5 s from the sheet to the answer).
class PurchaseManagerTest : public GameWorldFixture {
protected:
    // Both callbacks end in Heard, so heard_ shows which one ran and how often.
    void Buy(const std::string& product) {
        Monetize::PurchaseManager::Buy(
            product, [this] { Heard("complete"); }, [this] { Heard("not completed"); });
    }
    void Heard(const char* what) {
        heard_.push_back(what);
        // Once false it stays false, so a call on another thread is not hidden by later calls on
        // the right one.
        onMainThread_ = onMainThread_ && std::this_thread::get_id() == mainThread_;
    }

    std::vector<std::string> heard_;
    bool onMainThread_ = true;
    // Taken as the fixture is built, on the same thread that then runs the test body.
    const std::thread::id mainThread_ = std::this_thread::get_id();
};

// heard is what the caller is told and traced is what the trace says. A cancel and a failure sound
// the same to the caller and differ only in the trace.
struct BuyCase {
    const char* name;
    Outcome outcome;
    const char* product;
    const char* heard;
    const char* traced;
};
void PrintTo(const BuyCase& c, std::ostream* out) { *out << c.name; }

class PurchaseOutcomeTest : public PurchaseManagerTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(PurchaseOutcomeTest, TheAnswerIsReportedOnceOnTheMainThread) {
    const BuyCase& c = GetParam();
    Store::SetOutcome(c.outcome);
    Buy(c.product);
    // Only the request is traced so far; the answer must not come from inside Buy.
    EXPECT_EQ(traces_.Records("purchase"), std::vector<std::string>{std::string("buy ") + c.product});
    // Other tests have their answer within 60 frames. Running 240 leaves time for a second answer,
    // which would lengthen heard_ and fail the test.
    Frames(60 * 4);
    EXPECT_EQ(heard_, std::vector<std::string>{c.heard});
    EXPECT_TRUE(onMainThread_);
    EXPECT_EQ(traces_.Records("purchase"),
              (std::vector<std::string>{std::string("buy ") + c.product, std::string(c.traced) + " " + c.product}));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PurchaseOutcomeTest,
    ::testing::Values(BuyCase{"complete", Outcome::Complete, "cash_wheel_spin", "complete", "complete"},
                      BuyCase{"cancel", Outcome::Cancel, "cash_wheel_spin", "not completed", "cancel"},
                      BuyCase{"fail", Outcome::Fail, "cash_wheel_spin", "not completed", "fail"},
                      BuyCase{"unknown_product", Outcome::Complete, "golden_bullets", "not completed", "fail"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseManagerTest, AFailureIsLoggedWithTheStoresReason) {
    Store::SetOutcome(Outcome::Fail);
    Buy("coins_small");
    Frames(60);
    EXPECT_TRUE(traces_.Contains("log", "Purchase of \"coins_small\" failed: The payment was declined."));
    Buy("golden_bullets");
    // One frame is enough, as an unknown product is turned down without the wait for a payment.
    Frames(1);
    EXPECT_TRUE(traces_.Contains("log", "Purchase of \"golden_bullets\" failed: the store has no product \"golden_bullets\""));
}

TEST_F(PurchaseManagerTest, TheCashWheelSpinIsSoldAtFourNinetyNine) {
    const auto spin = Monetize::PurchaseManager::FindProduct("cash_wheel_spin");
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->price, "$4.99");
    EXPECT_EQ(spin->cashWheelSpins, 1);
}

// What a paid purchase grants used to be credited by the page that asked, if it was still there.
TEST_F(PurchaseManagerTest, APaidPurchaseDeliversItsGrantsWithItsRecordWhoeverAsked) {
    Store::SetOutcome(Outcome::Complete);
    Monetize::PurchaseManager::Buy("coins_small", nullptr, nullptr);
    Monetize::PurchaseManager::Buy("diamonds_small", nullptr, nullptr);  // one purchase at a time: it fails
    Frames(60);
    // The 200 coins a new player has, plus the pack's 1000.
    EXPECT_EQ(GameData::Coins(), 1200);
    EXPECT_EQ(GameData::Diamonds(), 0);
    // The delivered orders are kept as a JSON array. One entry means that the refused purchase
    // left no record.
    const auto delivered = nlohmann::json::parse(engine::Prefs::GetString(Monetize::PurchaseManager::kDeliveredKey, ""));
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(Store::Unfinished().empty()) << "the store was told it is delivered";
    EXPECT_TRUE(traces_.Contains("log", "Store: coins_small delivered: +1000 Coins"));
}

// The store hands again the orders a stopped game did not finish: one it never delivered is
// credited, one it delivered (stopped before telling the store) is only finished.
struct RedeliveryCase {
    const char* name;
    bool deliveredBefore;
    int coinsAfter;
};
void PrintTo(const RedeliveryCase& c, std::ostream* out) { *out << c.name; }
class PurchaseRedeliveryTest : public PurchaseManagerTest, public ::testing::WithParamInterface<RedeliveryCase> {};

TEST_P(PurchaseRedeliveryTest, AnOrderLeftUnfinishedIsDeliveredOnceAtTheNextStart) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the store first reads it.
    std::ofstream(data_.File(sdk::store::PurchaseLedger::kFileName))
        << R"({"unfinished": [{"order": "7f3a", "product": "coins_small"}]})";
    // The same order as in the store's file. This match keeps the coins at 200 instead of 1200.
    if (GetParam().deliveredBefore) engine::Prefs::SetString(Monetize::PurchaseManager::kDeliveredKey, R"(["7f3a"])");
    // Confirms that the store took the order from the file; otherwise the later checks for an
    // empty list would prove nothing.
    ASSERT_EQ(Store::Unfinished().size(), 1u);
    Monetize::PurchaseManager::DeliverUnfinished();
    EXPECT_EQ(GameData::Coins(), GetParam().coinsAfter);
    EXPECT_TRUE(Store::Unfinished().empty());
    EXPECT_TRUE(traces_.Contains("log", "was paid in a run that stopped before delivering it"));
    engine::RunState::ResetAll();  // the next run reads the store's file again
    EXPECT_TRUE(Store::Unfinished().empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, PurchaseRedeliveryTest,
                         ::testing::Values(RedeliveryCase{"NeverDelivered", false, 1200},
                                           RedeliveryCase{"DeliveredButNotFinished", true, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseManagerTest, APackBeyondTheLargestBalanceStopsThereAndSaysSo) {
    // Leaves room for 647 more coins up to 2147483647, the largest 32-bit int. The full sum of
    // 2147484000 does not fit, so the balance has to stop at the limit and not wrap round.
    GameData::SetCoins(2147483000);
    Store::SetOutcome(Outcome::Complete);
    Monetize::PurchaseManager::Buy("coins_small", nullptr, nullptr);
    Frames(60);
    EXPECT_EQ(GameData::Coins(), 2147483647);
    EXPECT_TRUE(traces_.Contains("log", "Coins: 2147483000 + 1000 is beyond the whole numbers kept"));
}

}  // namespace
