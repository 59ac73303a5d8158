/*
 * Tests the purchase facade against the SDK's store, whose answer is chosen in advance with
 * Store::SetOutcome. Buy passes two callbacks, and Heard records which one ran and on which
 * thread. The answer arrives while frames run, so a test starts a purchase, runs frames and then
 * compares what was heard, traced and logged.
 */
#include "game/services/PurchaseManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "sdk/store/Store.h"
#include "support/game/GameWorldFixture.h"

namespace {

using sdk::store::Outcome;
using sdk::store::Store;

// The facade over the shipped store settings (0.5 s from the sheet to the answer).
class PurchaseManagerTest : public GameWorldFixture {
protected:
    void Buy(const std::string& product) {
        Monetize::PurchaseManager::Buy(
            product, [this] { Heard("complete"); }, [this] { Heard("not completed"); });
    }
    void Heard(const char* what) {
        heard_.push_back(what);
        // Once a callback has come on another thread the flag stays false, so a later correct one
        // can't hide it.
        onMainThread_ = onMainThread_ && std::this_thread::get_id() == mainThread_;
    }

    std::vector<std::string> heard_;
    bool onMainThread_ = true;
    const std::thread::id mainThread_ = std::this_thread::get_id();
};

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
    // No frame has run yet: the request is traced at once, and the answer is not there.
    EXPECT_EQ(traces_.Records("purchase"), std::vector<std::string>{std::string("buy ") + c.product});
    // Far longer than the 0.5 s answer needs, so a second report would be caught as well.
    Frames(60 * 4);
    EXPECT_EQ(heard_, std::vector<std::string>{c.heard});
    EXPECT_TRUE(onMainThread_);
    EXPECT_EQ(traces_.Records("purchase"),
              (std::vector<std::string>{std::string("buy ") + c.product, std::string(c.traced) + " " + c.product}));
}

// Cancel and fail share the "not completed" callback and differ only in the trace. The unknown
// product fails although the outcome is set to Complete.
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
    // The declined payment takes the full 0.5 s, while the unknown product further down is
    // answered within a single frame.
    Frames(60);
    EXPECT_TRUE(traces_.Contains("log", "Purchase of \"coins_small\" failed: The payment was declined."));
    Buy("golden_bullets");
    Frames(1);
    EXPECT_TRUE(traces_.Contains("log", "Purchase of \"golden_bullets\" failed: the store has no product \"golden_bullets\""));
}

TEST_F(PurchaseManagerTest, TheCashWheelSpinIsSoldAtFourNinetyNine) {
    const auto spin = Monetize::PurchaseManager::FindProduct("cash_wheel_spin");
    // Stops the test here when the product is not found, because the next line dereferences the
    // result.
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->price, "$4.99");
}

}  // namespace
