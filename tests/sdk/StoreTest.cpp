/*
 * Plays a buyer at the store's confirmation sheet and checks what the purchase handler hears.
 * Purchase opens the sheet at once; then either a preset outcome or the Press calls answer it, and
 * the handler reports on the store's thread after the latency. The fixture supplies store.json and
 * the clock, and collects the answers under a mutex until a test takes them with Heard.
 */
#include "sdk/store/Store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/RunState.h"
#include "sdk/core/ServiceThread.h"
#include "support/engine/WorldFixture.h"

namespace sdk::store {
namespace {

// The store with settings of the test's own (latency 0.5 s, two products) in the data folder.
// What its handler hears is noted as "completed ID", "cancelled ID" or "failed ID: message".
class StoreTest : public WorldFixture {
protected:
    StoreTest() {
        Settings(R"({"latency": 0.5, "failMessage": "Card declined.", "products": [
            {"id": "coins_small", "title": "Pouch", "price": "$0.99", "coins": 1000},
            {"id": "gems", "title": "Gems", "price": "$4.99", "diamonds": 50}]})");
    }
    ~StoreTest() override { engine::RunState::ResetAll(); }

    // Replaces the whole file, so a test calling it has none of the constructor's products left.
    void Settings(const std::string& json) const { std::ofstream(data_.File("store.json")) << json; }

    void Buy(const std::string& id) {
        Store::Purchase(id, [this](const PurchaseResult& result) {
            const std::lock_guard lock(mutex_);
            // The texts end in a space because the product id follows directly; a message is added
            // after a colon if there is one.
            const char* status = result.status == PurchaseStatus::Completed   ? "completed "
                                 : result.status == PurchaseStatus::Cancelled ? "cancelled "
                                                                              : "failed ";
            heard_.push_back(status + result.productId + (result.message.empty() ? "" : ": " + result.message));
            if (std::this_thread::get_id() == mainThread_) onMainThread_ = true;
        });
    }
    void Advance(double seconds) { ServiceClock::AdvanceTo(ServiceClock::Now() + seconds); }
    // Empties the list as it reads, so a later empty result proves that no second answer came.
    std::vector<std::string> Heard() {
        const std::lock_guard lock(mutex_);
        return std::exchange(heard_, {});
    }
    // Call it just while a sheet is up: value() throws on an empty optional.
    ConfirmationOnScreen::Step Step() const { return Store::Confirmation().value().step; }

    std::mutex mutex_;
    std::vector<std::string> heard_;
    bool onMainThread_ = false;
    const std::thread::id mainThread_ = std::this_thread::get_id();
};

struct OutcomeCase {
    const char* name;
    Outcome outcome;
    const char* heard;
    bool noticeUp;  // the sheet still shows a failure notice after the answer
};
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class StoreOutcomeTest : public StoreTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(StoreOutcomeTest, TheBuyerAnswersTheSheetAfterTheLatencyOnTheStoreThread) {
    // The outcome is set before buying, so the sheet opened by Buy is answered without any Press
    // call.
    Store::SetOutcome(GetParam().outcome);
    Buy("coins_small");
    // No advance is needed first: the sheet is up by the time Purchase returns.
    ASSERT_TRUE(Store::Confirmation());
    EXPECT_EQ(Store::Confirmation()->product.price, "$0.99");
    EXPECT_EQ(Step(), ConfirmationOnScreen::Step::Confirm);
    Advance(0.49);
    EXPECT_TRUE(Heard().empty());
    Advance(0.01);
    EXPECT_EQ(Heard(), std::vector<std::string>{GetParam().heard});
    EXPECT_FALSE(onMainThread_);
    EXPECT_EQ(Store::Confirmation().has_value(), GetParam().noticeUp);
    // A failure notice closes by itself within this time. In the other two cases the sheet has
    // already gone, and the check confirms that it stays away.
    Advance(Store::kNoticeSeconds);
    EXPECT_FALSE(Store::Confirmation());
    EXPECT_TRUE(Heard().empty()) << "answered once";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StoreOutcomeTest,
                         ::testing::Values(OutcomeCase{"complete", Outcome::Complete, "completed coins_small", false},
                                           OutcomeCase{"cancel", Outcome::Cancel, "cancelled coins_small", false},
                                           OutcomeCase{"fail", Outcome::Fail, "failed coins_small: Card declined.", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ThePlayerDecidesAtTheSheetAndIsAnsweredOnce) {
    ASSERT_EQ(Store::outcome(), Outcome::Player);
    Buy("gems");
    // Ten times the latency, so a sheet that answered itself would show here.
    Advance(5);
    EXPECT_TRUE(Heard().empty()) << "the sheet waits for the player";
    Store::PressConfirm();
    EXPECT_EQ(Step(), ConfirmationOnScreen::Step::Paying);
    Store::PressCancel();  // too late: the payment is under way
    Store::PressConfirm();
    // The latency runs from the confirmation, not from the purchase 5 s earlier. A single
    // "completed gems" shows that the late cancel and the second confirm changed nothing.
    Advance(0.5);
    EXPECT_EQ(Heard(), std::vector<std::string>{"completed gems"});
    EXPECT_FALSE(Store::Confirmation());

    Buy("gems");
    Store::PressCancel();
    // Cancelling before payment is answered without the latency.
    Advance(0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"cancelled gems"});
}

TEST_F(StoreTest, AFailureNoticeClosesOnDismiss) {
    Store::SetOutcome(Outcome::Fail);
    Buy("gems");
    Advance(0.5);
    EXPECT_EQ(Step(), ConfirmationOnScreen::Step::Failed);
    EXPECT_EQ(Store::Confirmation()->failure, "Card declined.");
    // The notice goes at once, with no move of the clock and without waiting for kNoticeSeconds.
    Store::PressDismiss();
    EXPECT_FALSE(Store::Confirmation());
}

TEST_F(StoreTest, AnUnknownProductOrASecondPurchaseFailsWithoutASheet) {
    Buy("no_such_pack");
    EXPECT_FALSE(Store::Confirmation());
    Buy("gems");
    Buy("coins_small");
    // Both refusals are due immediately and arrive in the order of the calls. The "gems" purchase
    // is still waiting for the player, so nothing is heard of it.
    Advance(0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"failed no_such_pack: the store has no product \"no_such_pack\"",
                                                 "failed coins_small: another purchase is open"}));
    EXPECT_EQ(Store::Confirmation()->product.id, "gems");
}

TEST_F(StoreTest, BadProductRecordsAreNamedAndPassedOver) {
    Settings(R"({"products": [
        {"id": "ok", "title": "Fine", "price": "$1", "coins": 5},
        {"id": "", "title": "No id", "price": "$1"},
        {"id": "neg", "title": "Negative", "price": "$1", "coins": -5},
        {"id": "ok", "title": "Again", "price": "$2"},
        7,
        {"id": "spins", "title": "Spins", "price": "$1", "cashWheelSpins": "one"},
        {"id": "spin", "title": "Spin", "price": "$1", "cashWheelSpins": 1}]})");
    const std::vector<Product> products = Store::Products();
    // Of seven records the first and the last survive. The log's indexes are places in the file's
    // array, so they count the records passed over: the last is products[6] there but products[1]
    // here.
    ASSERT_EQ(products.size(), 2u);
    // Of two records with the same id the earlier one is kept.
    EXPECT_EQ(products[0].title, "Fine");
    EXPECT_EQ(products[0].coins, 5);
    // An amount the record leaves out reads as 0.
    EXPECT_EQ(products[0].cashWheelSpins, 0);
    EXPECT_EQ(products[1].cashWheelSpins, 1);
    EXPECT_TRUE(traces_.Contains("log", "store.json: products[1] needs a non-empty \"id\", \"title\" and \"price\""));
    EXPECT_TRUE(traces_.Contains("log", "store.json: products[2] \"coins\" and \"diamonds\" must be whole numbers"));
    EXPECT_TRUE(traces_.Contains("log", "store.json: products[3] repeats the id \"ok\""));
    EXPECT_TRUE(traces_.Contains("log", "store.json: products[4] is not an object"));
    EXPECT_TRUE(traces_.Contains("log", "store.json: products[5] \"cashWheelSpins\" must be a whole number"));
}

}  // namespace
}  // namespace sdk::store
