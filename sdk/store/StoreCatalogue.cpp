/*
 * Turns the "products" setting into a list of Product records, so that a bad record costs only
 * itself. Read walks the list in order; ReadProduct checks one record and gives either a product
 * or a reason, which Read logs with the record's position. If the setting is absent or is no list,
 * the result is empty and a warning says so.
 */
#include "sdk/store/StoreCatalogue.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/system/Log.h"

namespace sdk::store {
namespace {

// A missing key, a value that is not a string and an empty string all give nullopt, so the caller
// needs one test for the three.
std::optional<std::string> NonEmptyText(const nlohmann::json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    return found->get<std::string>();
}

// Absent is 0; present, it must be a whole number from 0 up.
std::optional<int> Grant(const nlohmann::json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end()) return 0;
    // A number written with a decimal point, such as 5.0, is refused. The upper bound keeps the
    // value within int. A number too large for long long, such as 18446744073709551615, converts
    // to -1 and is refused as negative.
    if (!found->is_number_integer() || found->get<long long>() < 0 || found->get<long long>() > 1'000'000'000)
        return std::nullopt;
    return found->get<int>();
}

// The product, or the reason it is passed over.
std::optional<Product> ReadProduct(const nlohmann::json& record, std::string& reason) {
    if (!record.is_object()) {
        reason = "is not an object";
        return std::nullopt;
    }
    const auto id = NonEmptyText(record, "id");
    const auto title = NonEmptyText(record, "title");
    const auto price = NonEmptyText(record, "price");
    if (!id || !title || !price) {
        reason = "needs a non-empty \"id\", \"title\" and \"price\"";
        return std::nullopt;
    }
    const auto coins = Grant(record, "coins");
    const auto diamonds = Grant(record, "diamonds");
    if (!coins || !diamonds) {
        reason = "\"coins\" and \"diamonds\" must be whole numbers from 0 up";
        return std::nullopt;
    }
    const auto spins = Grant(record, "cashWheelSpins");
    if (!spins) {
        reason = "\"cashWheelSpins\" must be a whole number from 0 up";
        return std::nullopt;
    }
    return Product{*id, *title, *price, *coins, *diamonds, *spins};
}

}  // namespace

std::vector<Product> StoreCatalogue::Read(const ServiceSettings& settings) {
    std::vector<Product> products;
    const auto list = settings.values().find("products");
    if (list == settings.values().end() || !list->is_array()) {
        engine::Log::Warning("settings " + settings.source() + ": \"products\" must be a list; the store sells nothing");
        return products;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const std::string place = "settings " + settings.source() + ": products[" + std::to_string(index) + "] ";
        std::string reason;
        auto product = ReadProduct((*list)[index], reason);
        if (!product) {
            engine::Log::Warning(place + reason + "; passed over");
            continue;
        }
        // Compares only with products already accepted: of two good records with one id the first
        // stays, while a record passed over for a bad price does not reserve its id.
        const bool listed = std::any_of(products.begin(), products.end(),
                                        [&](const Product& earlier) { return earlier.id == product->id; });
        if (listed) {
            engine::Log::Warning(place + "repeats the id \"" + product->id + "\"; passed over");
            continue;
        }
        products.push_back(std::move(*product));
    }
    return products;
}

}  // namespace sdk::store
