#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/ServiceThread.h"
#include "sdk/store/StoreProduct.h"

namespace sdk::store {

enum class PurchaseStatus { Completed, Cancelled, Failed };

struct PurchaseResult {
    PurchaseStatus status;
    std::string productId;
    std::string message;  // why it failed; empty otherwise
    std::string orderId;  // a completed purchase's, to finish it with; empty otherwise
};

// Who answers the store's confirmation sheet: a simulated buyer who confirms and pays, cancels,
// or confirms and has the payment declined, or the player at the window's buttons.
enum class Outcome { Complete, Cancel, Fail, Player };

// The store's sheet while a purchase is open, as the window draws it.
struct ConfirmationOnScreen {
    enum class Step { Confirm, Paying, Failed };
    Product product;
    Step step;
    std::string failure;  // the notice of a declined payment (Failed)
};

// Stand-in for a mobile store's SDK, configured by store.json: "products" (see StoreCatalogue),
// "latency" (seconds from a confirmation to the store's answer) and "failMessage" (the notice of a
// declined payment). A purchase opens the confirmation sheet at once; its answer is handed to the
// game's handler on the store's own thread, once per purchase. One purchase is open at a time.
// As with a real store, a completed purchase stays the store's until the game finishes it
// (PurchaseLedger): a game stopped before it delivered one is handed it again at its next start.
class Store {
public:
    using PurchaseHandler = std::function<void(const PurchaseResult&)>;

    // The catalogue, read from the settings on first use in a run.
    static std::vector<Product> Products();
    static std::optional<Product> FindProduct(std::string_view productId);

    // Buying. An unknown product, or a purchase while another is open, fails without a sheet.
    static void Purchase(std::string productId, PurchaseHandler done);
    // Completed purchases not finished yet, oldest first, each as its completion was reported;
    // and the game's word that one has been delivered.
    static std::vector<PurchaseResult> Unfinished();
    static void Finish(const std::string& orderId);

    // The sheet, from the main thread. A failure notice closes by itself after kNoticeSeconds.
    static std::optional<ConfirmationOnScreen> Confirmation();
    static void PressConfirm();
    static void PressCancel();
    static void PressDismiss();  // closes the failure notice

    // Who answers the sheet; the player at the start of a run (a headless run sets Complete).
    static Outcome outcome();
    static void SetOutcome(Outcome outcome);
    // "Store.outcome" (settable: "complete", "cancel", "fail" or "player") for scripts.
    static void RegisterInspectables();

    static ServiceThread& Thread();
    static constexpr double kNoticeSeconds = 2;
};

std::optional<Outcome> ParseOutcome(std::string_view name);
std::string OutcomeName(Outcome outcome);

}  // namespace sdk::store
