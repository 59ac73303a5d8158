/*
 * Keeps a list of unfinished orders in memory and in step with its JSON file. Complete appends an
 * order and Finish removes one, and both rewrite the file through Save. Load fills the list from
 * the file; one it cannot read or parse is moved to another name where possible, and the ledger
 * starts empty. A failed write is logged, while the list in memory stays as changed.
 */
#include "sdk/store/PurchaseLedger.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/system/FileWrite.h"
#include "engine/system/AppPaths.h"
#include "engine/system/FileRead.h"
#include "engine/system/Log.h"
#include "engine/system/Timestamp.h"

namespace sdk::store {
namespace {

// Drawn, not counted: an id stays unique even when the file that counted was lost.
std::string NewOrderId() {
    // Each draw is 32 bits, printed as eight hex digits padded with zeros, so 0x1f becomes
    // "0000001f". Two draws make 16 characters, and the terminator takes the 17th.
    static std::random_device source;
    char id[17];
    std::snprintf(id, sizeof id, "%08x%08x", source(), source());
    return id;
}

// One bad record refuses the whole document, but the records before it are already in orders by
// then, which is why Load clears the list on false.
bool ReadOrders(const nlohmann::json& document, std::vector<UnfinishedOrder>& orders) {
    if (!document.is_object() || !document.contains("unfinished") || !document["unfinished"].is_array()) return false;
    for (const nlohmann::json& order : document["unfinished"]) {
        if (!order.is_object() || !order.contains("order") || !order["order"].is_string() ||
            !order.contains("product") || !order["product"].is_string())
            return false;
        orders.push_back({order["order"].get<std::string>(), order["product"].get<std::string>()});
    }
    return true;
}

void SetAsideDamagedLedger(const std::string& path, const std::string& fault) {
    const std::string aside = engine::TimestampedName(path + ".damaged", [](const std::string& name) {
        std::error_code unused;
        // symlink_status does not follow links, so a dangling link also counts as a name already
        // taken.
        return std::filesystem::exists(std::filesystem::symlink_status(name, unused));
    });
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    engine::Log::Error("Store: " + path + " " + fault + "; " +
                       (error ? "it cannot be moved aside (" + error.message() + ")" : "moved it to " + aside) +
                       ", and the purchases it held are not delivered again");
}

}  // namespace

PurchaseLedger PurchaseLedger::Load() {
    PurchaseLedger ledger;
    ledger.path_ = engine::AppPaths::DataFile(kFileName);
    const engine::FileReadResult file = engine::ReadBoundedFile(ledger.path_);
    // path_ is set before this return, so a first run without a file still knows where Save has to
    // write.
    if (file.fault == engine::FileReadFault::Missing) return ledger;
    if (!file.bytes) {
        SetAsideDamagedLedger(ledger.path_, "cannot be read (" + file.error + ")");
        return ledger;
    }
    if (!ReadOrders(nlohmann::json::parse(*file.bytes, nullptr, false), ledger.unfinished_)) {
        ledger.unfinished_.clear();
        SetAsideDamagedLedger(ledger.path_, "is damaged");
    }
    return ledger;
}

std::string PurchaseLedger::Complete(const std::string& productId) {
    std::string orderId = NewOrderId();
    unfinished_.push_back({orderId, productId});
    Save();
    return orderId;
}

void PurchaseLedger::Finish(const std::string& orderId) {
    const auto before = unfinished_.size();
    std::erase_if(unfinished_, [&orderId](const UnfinishedOrder& order) { return order.orderId == orderId; });
    if (unfinished_.size() != before) Save();
}

void PurchaseLedger::Save() const {
    // Made an array explicitly: an empty list is then written as [] and not as null, which
    // ReadOrders would refuse as damaged.
    nlohmann::json orders = nlohmann::json::array();
    for (const UnfinishedOrder& order : unfinished_) orders.push_back({{"order", order.orderId}, {"product", order.productId}});
    const nlohmann::json document{{"unfinished", orders}};
    std::string error;
    if (!engine::ReplaceFile(path_, document.dump() + "\n", error))
        engine::Log::Error("Store: the purchases are not kept for the next run: " + error);
}

}  // namespace sdk::store
