/*
 * Keeps a duel's fee and the record of that duel in step, so that an interrupted duel can be
 * refunded. Enter and RefundUnsettled each open a transaction, read any leftover record through
 * ReadOpenEntry and pass it to GiveBack. Close only removes the record, leaving the transaction to
 * its caller.
 */
#include "game/modes/pvp/DuelEntry.h"

#include <limits>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "game/data/DamagedValueCopy.h"
#include "game/data/GameData.h"

namespace Pvp {
namespace {

struct OpenEntry {
    int room = 0;
    int fee = 0;
};

// Nothing stored and a damaged record both come back empty, but a damaged one is also logged,
// copied aside and deleted, so it is not met again at the next read.
std::optional<OpenEntry> ReadOpenEntry() {
    const std::optional<engine::StoreValue> stored = engine::Prefs::Get(DuelEntry::kKey);
    if (!stored) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&*stored);
    // Parsing without exceptions yields a discarded value for bad text, and a value that is not
    // text becomes null; neither is an object, so both fail the check below.
    const nlohmann::json entry = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto whole = [&entry](const char* field) {
        // Accepts whole numbers from 0 up to the int maximum, so the later get<int> cannot
        // overflow: 3.5, -1 and 3000000000 are all refused.
        return entry.contains(field) && entry[field].is_number_integer() && entry[field].get<long long>() >= 0 &&
               entry[field].get<long long>() <= std::numeric_limits<int>::max();
    };
    if (!entry.is_object() || !whole("room") || !whole("fee")) {
        const std::string copyKey = DamagedValueCopy::Keep(DuelEntry::kKey, *stored);
        engine::Log::Error("duel entry: the stored \"" + std::string(DuelEntry::kKey) + "\" is damaged (" +
                           DamagedValueCopy::Describe(*stored) + "); no fee can be given back for it" +
                           (copyKey.empty() ? "" : ", kept it under \"" + copyKey + "\""));
        engine::Prefs::DeleteKey(DuelEntry::kKey);
        return std::nullopt;
    }
    return OpenEntry{entry["room"].get<int>(), entry["fee"].get<int>()};
}

// Inside a transaction.
void GiveBack(const OpenEntry& entry) {
    engine::Log::Warning("duel entry: the duel in room " + std::to_string(entry.room) +
                         " was never settled; its fee of " + std::to_string(entry.fee) + " coins is given back");
    // An entry with fee 0 pays nothing back, yet its record still has to go.
    if (entry.fee > 0) GameData::AddToBalance(Currency::Coins, entry.fee);
    engine::Prefs::DeleteKey(DuelEntry::kKey);
}

}  // namespace

void DuelEntry::Enter(const RoomSetting& room, int fee) {
    const auto entry = GameData::Transaction();
    // There is one key for all duels, so the old entry is refunded before the new record
    // overwrites it. With 1000 open and a new fee of 500, the balance gains 1000 and then loses
    // 500.
    if (const std::optional<OpenEntry> open = ReadOpenEntry()) GiveBack(*open);
    if (fee > 0) GameData::AddToBalance(Currency::Coins, -fee);
    engine::Prefs::SetString(kKey, nlohmann::json{{"room", room.id}, {"fee", fee}}.dump());
}

void DuelEntry::Close() {
    if (engine::Prefs::HasKey(kKey)) engine::Prefs::DeleteKey(kKey);
}

void DuelEntry::RefundUnsettled() {
    const auto refund = GameData::Transaction();
    if (const std::optional<OpenEntry> open = ReadOpenEntry()) GiveBack(*open);
}

}  // namespace Pvp
