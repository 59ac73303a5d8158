/*
 * Carries the whole battle history through the profile store as one text, which HistoryFile
 * formats on the way in and parses on the way out.
 */
#include "game/data/PendingHistory.h"

#include <string>
#include <variant>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "game/data/HistoryFile.h"
#include "game/data/ReadCSV.h"

void PendingHistory::Keep(const std::vector<RecordConfig>& entries) {
    engine::Prefs::SetString(kKey, HistoryFile::Format(entries));
}

std::optional<std::vector<RecordConfig>> PendingHistory::Find() {
    const std::optional<engine::StoreValue> stored = engine::Prefs::Get(kKey);
    if (!stored) return std::nullopt;
    // A value of another type can never be parsed, so it is dropped at once rather than found
    // again at each start.
    const std::string* text = std::get_if<std::string>(&*stored);
    if (!text) {
        engine::Log::Error("battle history: the stored \"" + std::string(kKey) + "\" is not a text; it is forgotten");
        Forget();
        return std::nullopt;
    }
    return HistoryFile::Parse(*text, "\"" + std::string(kKey) + "\"", ReadCSV::kHistoryLimit).entries;
}

void PendingHistory::Forget() {
    // ReadCSV calls this after each successful save, also when nothing was kept, so the key may be
    // absent.
    if (engine::Prefs::HasKey(kKey)) engine::Prefs::DeleteKey(kKey);
}
