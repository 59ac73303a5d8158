/*
 * Runs one simulated purchase at a time over a single StoreState guarded by its mutex. Purchase
 * puts up the sheet under a new ticket; a preset outcome or the player's button then schedules
 * Answer on the store's thread, which takes the handler out, settles the purchase and calls the
 * handler with the lock released. Paid orders go into the ledger and stay there until Finish. A
 * declined purchase still counts as the open one until its notice closes.
 */
#include "sdk/store/Store.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>

#include "engine/inspect/Inspector.h"
#include "engine/system/RunState.h"
#include "sdk/core/ServiceSettings.h"
#include "sdk/store/PurchaseLedger.h"
#include "sdk/store/StoreCatalogue.h"

namespace sdk::store {
namespace {

constexpr const char* kStoreSettingsFile = "store.json";
constexpr double kStoreDefaultLatencySeconds = 0.5;
constexpr const char* kDefaultFailMessage = "The payment was declined.";

struct Settings {
    std::vector<Product> products;
    double latency = kStoreDefaultLatencySeconds;
    std::string failMessage = kDefaultFailMessage;
};

// The purchase whose sheet is up. Its handler is taken out when the answer goes, so a purchase
// is answered once however many answers race for it (the buyer and the player's press).
struct OpenPurchase {
    std::uint64_t ticket;
    Product product;
    ConfirmationOnScreen::Step step;
    std::string failure;
    Store::PurchaseHandler done;
};

// Shared between the game's calls, the window and the store's thread.
struct StoreState {
    std::mutex mutex;
    std::optional<Settings> settings;
    std::optional<PurchaseLedger> ledger;  // read from the data directory on first use in a run
    Outcome outcome = Outcome::Player;
    std::optional<OpenPurchase> open;
    std::uint64_t nextTicket = 0;
};

StoreState& SharedStore() {
    static StoreState state;
    return state;
}

// Drops the open purchase without calling its handler and lets settings and ledger load afresh.
// nextTicket keeps counting: an answer still scheduled for ticket 3 meets ticket 4 in the next run
// and is dropped, where a restarted count could match it.
void ResetStoreState() {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    state.settings.reset();
    state.ledger.reset();
    state.outcome = Outcome::Player;
    state.open.reset();
}

const engine::RunState::Registration storeRunState("sdk::store::Store", &ResetStoreState);

Settings ReadSettings() {
    const ServiceSettings file = ServiceSettings::Load(kStoreSettingsFile);
    return Settings{
        .products = StoreCatalogue::Read(file),
        .latency = file.Latency(kStoreDefaultLatencySeconds),
        .failMessage = file.Text("failMessage", kDefaultFailMessage),
    };
}

// With the lock held.
const Settings& LoadedSettings(StoreState& state) {
    if (!state.settings) state.settings = ReadSettings();
    // The reference points into the shared state, so callers copy what they need from it before
    // they unlock.
    return *state.settings;
}

// With the lock held.
PurchaseLedger& LoadedLedger(StoreState& state) {
    if (!state.ledger) state.ledger = PurchaseLedger::Load();
    return *state.ledger;
}

void Deliver(Store::PurchaseHandler done, PurchaseResult result) {
    if (done) done(result);
}

void FailAtOnce(std::string productId, std::string message, Store::PurchaseHandler done) {
    // Even with no delay the answer goes through the store's thread, so the handler does not run
    // inside the caller's Purchase.
    Store::Thread().Schedule(0, [result = PurchaseResult{PurchaseStatus::Failed, std::move(productId), std::move(message), {}},
                                 done = std::move(done)] { Deliver(done, result); });
}

void CloseNotice(std::uint64_t ticket) {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    // The player may have dismissed this notice and opened another purchase before the timer ran
    // out; the ticket check keeps that newer sheet up.
    if (state.open && state.open->ticket == ticket && state.open->step == ConfirmationOnScreen::Step::Failed)
        state.open.reset();
}

// On the store's thread: the sheet's answer for the purchase of that ticket, unless it has had one.
void Answer(std::uint64_t ticket, Outcome outcome) {
    StoreState& state = SharedStore();
    std::unique_lock lock(state.mutex);
    // A declined purchase stays in open while its notice shows, so the ticket alone would let a
    // second answer through; the handler, already taken out, is what stops it.
    if (!state.open || state.open->ticket != ticket || !state.open->done) return;
    Store::PurchaseHandler done = std::exchange(state.open->done, nullptr);
    PurchaseResult result{PurchaseStatus::Completed, state.open->product.id, {}, {}};
    if (outcome == Outcome::Fail) {
        result.status = PurchaseStatus::Failed;
        result.message = LoadedSettings(state).failMessage;
        // Purchase refuses others while this notice is up, until PressDismiss or the timer below
        // closes it.
        state.open->step = ConfirmationOnScreen::Step::Failed;
        state.open->failure = result.message;
        Store::Thread().Schedule(Store::kNoticeSeconds, [ticket] { CloseNotice(ticket); });
    } else {
        // Outcome::Player does not get here, since Purchase schedules nothing for it; what is left
        // is cancelled or paid. The paid order is recorded before the handler runs, so a handler
        // that calls Finish at once finds it.
        if (outcome == Outcome::Cancel)
            result.status = PurchaseStatus::Cancelled;
        else
            result.orderId = LoadedLedger(state).Complete(result.productId);  // paid: the store keeps it until finished
        state.open.reset();
    }
    // The mutex is not recursive: a handler that calls back into the store, to finish the order
    // for instance, would deadlock if the lock were still held.
    lock.unlock();
    Deliver(std::move(done), std::move(result));
}

void ScheduleAnswer(double delay, std::uint64_t ticket, Outcome outcome) {
    Store::Thread().Schedule(delay, [ticket, outcome] { Answer(ticket, outcome); });
}

}  // namespace

ServiceThread& Store::Thread() {
    static ServiceThread thread("store");
    return thread;
}

std::vector<Product> Store::Products() {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    return LoadedSettings(state).products;
}

std::optional<Product> Store::FindProduct(std::string_view productId) {
    // Products hands back a copy, so moving an element out of it leaves the catalogue whole.
    for (Product& product : Products())
        if (product.id == productId) return std::move(product);
    return std::nullopt;
}

// Looks up the product, refuses a second purchase and takes the ticket under one lock, so two
// calls cannot both open a sheet. The outcome in force now is fixed for this purchase; a later
// SetOutcome does not change who answers it.
void Store::Purchase(std::string productId, PurchaseHandler done) {
    StoreState& state = SharedStore();
    std::unique_lock lock(state.mutex);
    const Settings& settings = LoadedSettings(state);
    const auto product = std::find_if(settings.products.begin(), settings.products.end(),
                                      [&](const Product& listed) { return listed.id == productId; });
    if (product == settings.products.end()) {
        lock.unlock();
        FailAtOnce(productId, "the store has no product \"" + productId + "\"", std::move(done));
        return;
    }
    if (state.open) {
        lock.unlock();
        FailAtOnce(productId, "another purchase is open", std::move(done));
        return;
    }
    LoadedLedger(state);  // on the main thread, where the data directory is known
    const std::uint64_t ticket = ++state.nextTicket;
    state.open = OpenPurchase{ticket, *product, ConfirmationOnScreen::Step::Confirm, {}, std::move(done)};
    const Outcome outcome = state.outcome;
    const double latency = settings.latency;
    lock.unlock();
    // With Outcome::Player the sheet waits for PressConfirm or PressCancel. A preset outcome is
    // answered after the latency, and the sheet stays at Confirm meanwhile without passing through
    // Paying.
    if (outcome != Outcome::Player) ScheduleAnswer(latency, ticket, outcome);
}

std::vector<PurchaseResult> Store::Unfinished() {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    std::vector<PurchaseResult> unfinished;
    for (const UnfinishedOrder& order : LoadedLedger(state).Unfinished())
        unfinished.push_back({PurchaseStatus::Completed, order.productId, {}, order.orderId});
    return unfinished;
}

void Store::Finish(const std::string& orderId) {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    LoadedLedger(state).Finish(orderId);
}

std::optional<ConfirmationOnScreen> Store::Confirmation() {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    if (!state.open) return std::nullopt;
    return ConfirmationOnScreen{state.open->product, state.open->step, state.open->failure};
}

// Moving the step to Paying makes a second press, or a cancel after it, do nothing, so one payment
// is scheduled per sheet. With a latency of 0.5 its answer is due half a second later.
void Store::PressConfirm() {
    StoreState& state = SharedStore();
    std::unique_lock lock(state.mutex);
    if (!state.open || state.open->step != ConfirmationOnScreen::Step::Confirm) return;
    state.open->step = ConfirmationOnScreen::Step::Paying;
    const std::uint64_t ticket = state.open->ticket;
    const double latency = LoadedSettings(state).latency;
    lock.unlock();
    ScheduleAnswer(latency, ticket, Outcome::Complete);
}

// Schedules the answer with no delay instead of closing the sheet here, so the handler runs on the
// store's thread. The sheet stays at Confirm until then; pressing cancel again only adds an answer
// that finds nothing left to settle.
void Store::PressCancel() {
    StoreState& state = SharedStore();
    std::unique_lock lock(state.mutex);
    if (!state.open || state.open->step != ConfirmationOnScreen::Step::Confirm) return;
    const std::uint64_t ticket = state.open->ticket;
    lock.unlock();
    ScheduleAnswer(0, ticket, Outcome::Cancel);
}

// The notice's timer stays scheduled; CloseNotice then finds no open purchase, or one with another
// ticket.
void Store::PressDismiss() {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    if (state.open && state.open->step == ConfirmationOnScreen::Step::Failed) state.open.reset();
}

Outcome Store::outcome() {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    return state.outcome;
}

void Store::SetOutcome(Outcome outcome) {
    StoreState& state = SharedStore();
    const std::lock_guard lock(state.mutex);
    state.outcome = outcome;
}

void Store::RegisterInspectables() {
    engine::Inspector::Register(
        "Store.outcome",
        [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> { return OutcomeName(outcome()); },
        [](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
            const auto name = engine::InspectAsString(value);
            const auto parsed = name ? ParseOutcome(*name) : std::nullopt;
            if (!parsed) return "Store.outcome takes \"complete\", \"cancel\", \"fail\" or \"player\"";
            SetOutcome(*parsed);
            return {};
        });
}

// The inverse of OutcomeName. The match is exact, so "Complete" with a capital gives nullopt.
std::optional<Outcome> ParseOutcome(std::string_view name) {
    if (name == "complete") return Outcome::Complete;
    if (name == "cancel") return Outcome::Cancel;
    if (name == "fail") return Outcome::Fail;
    if (name == "player") return Outcome::Player;
    return std::nullopt;
}

std::string OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Complete: return "complete";
        case Outcome::Cancel: return "cancel";
        case Outcome::Fail: return "fail";
        case Outcome::Player: return "player";
    }
    return "player";
}

}  // namespace sdk::store
