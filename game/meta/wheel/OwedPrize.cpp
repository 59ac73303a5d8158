/*
 * Keeps a drawn prize in the store as JSON text and later turns it back into a payout. Record
 * writes the fields that ReadPrize demands, so the two must change together. Pay removes the
 * record and pays it inside one transaction; a second call then finds nothing and returns, so the
 * same record isn't paid twice.
 */
#include "game/meta/wheel/OwedPrize.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "game/data/DamagedValueCopy.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/PrizePayout.h"

namespace MiniGame {
namespace {

// A name's position in the list is its enum value. Records hold the name and not the number, so
// renaming a type makes records stored under the old name unreadable.
std::optional<RewardType> RewardTypeNamed(const std::string& name) {
    const auto& names = engine::EnumTraits<RewardType>::names;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<RewardType>(found - names.begin());
}

std::optional<RewardAsset> ReadPrize(const engine::StoreValue& stored) {
    const std::string* text = std::get_if<std::string>(&stored);
    // With exceptions turned off, text that is not JSON gives a discarded value, and a value that
    // is not text gives null; the object check below refuses both.
    const nlohmann::json record = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!record.is_object() || !record.contains("name") || !record["name"].is_string() ||
        !record.contains("rewardType") || !record["rewardType"].is_string() || !record.contains("amount") ||
        !record["amount"].is_number_integer())
        return std::nullopt;
    const std::optional<RewardType> type = RewardTypeNamed(record["rewardType"].get<std::string>());
    const long long amount = record["amount"].get<long long>();
    // Checked before narrowing to int: 2147483648 is refused. A number past the signed 64-bit
    // range reads as negative and is refused here too.
    if (!type || amount < 0 || amount > std::numeric_limits<int>::max()) return std::nullopt;
    RewardAsset prize;
    prize.name = record["name"].get<std::string>();
    prize.rewardType = *type;
    prize.amount = static_cast<int>(amount);
    return prize;
}

}  // namespace

void OwedPrize::Record(std::string_view key, const RewardAsset& prize) {
    const nlohmann::json record{
        {"name", prize.name}, {"rewardType", std::string(RewardTypeName(prize.rewardType))}, {"amount", prize.amount}};
    engine::Prefs::SetString(key, record.dump());
}

void OwedPrize::Pay(std::string_view key) {
    const std::optional<engine::StoreValue> stored = engine::Prefs::Get(key);
    if (!stored) return;
    const auto payout = GameData::Transaction();
    // `stored` is a copy of its own, so it can still be read after the key is gone.
    engine::Prefs::DeleteKey(key);
    if (const std::optional<RewardAsset> prize = ReadPrize(*stored)) {
        PrizePayout::Pay(*prize);
        return;
    }
    const std::string copyKey = DamagedValueCopy::Keep(key, *stored);
    engine::Log::Error("wheel prize: the stored \"" + std::string(key) + "\" is damaged (" +
                       DamagedValueCopy::Describe(*stored) + "); it pays nothing" +
                       (copyKey.empty() ? "" : ", kept it under \"" + copyKey + "\""));
}

}  // namespace MiniGame
