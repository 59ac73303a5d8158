#include "game/data/GameData.h"

#include <string>

#include "engine/inspect/Inspector.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Log.h"

namespace {

#define GAMEDATA_DEFINE_KEY(property, field, key, defaultValue) constexpr std::string_view k##property##Key = key;
GAMEDATA_CURRENCIES(GAMEDATA_DEFINE_KEY)
#undef GAMEDATA_DEFINE_KEY

// The balance as the store now holds it, so the log shows what really reached the store.
void LogStoredBalance(std::string_view key) {
    engine::Log::Info(std::string(key) + ": " + std::to_string(engine::Prefs::GetInt(key, 0)));
}

}  // namespace

// Accessors

#define GAMEDATA_DEFINE_GETTER(property, field, key, defaultValue) \
    int GameData::property() {                                     \
        EnsureLoaded();                                            \
        return field;                                              \
    }
GAMEDATA_PROPERTIES(GAMEDATA_DEFINE_GETTER)
#undef GAMEDATA_DEFINE_GETTER

#define GAMEDATA_DEFINE_SETTER(property, field, key, defaultValue) \
    void GameData::Set##property(int value) { Write(field, key, value); }
GAMEDATA_SETTINGS(GAMEDATA_DEFINE_SETTER)
#undef GAMEDATA_DEFINE_SETTER

void GameData::SetCoins(int value) {
    Write(_coins, kCoinsKey, value);
    CoinListeners.Notify(&CoinChangeListener::OnCoinChange);
    LogStoredBalance(kCoinsKey);
}

void GameData::SetDiamonds(int value) {
    Write(_diamonds, kDiamondsKey, value);
    DiamondListeners.Notify(&DiamondChangeListener::OnDiamondChange);
    LogStoredBalance(kDiamondsKey);
}

// Listeners

void GameData::addCoinListener(std::span<CoinChangeListener* const> listeners) {
    EnsureLoaded();
    CoinListeners.Add(listeners);
}

void GameData::removeCoinListener(CoinChangeListener* listener) {
    EnsureLoaded();
    CoinListeners.Remove(listener);
}

void GameData::addDiamondListener(std::span<DiamondChangeListener* const> listeners) {
    EnsureLoaded();
    DiamondListeners.Add(listeners);
}

void GameData::removeDiamondListener(DiamondChangeListener* listener) {
    EnsureLoaded();
    DiamondListeners.Remove(listener);
}

// Inspection

void GameData::RegisterInspectables() {
    for (const Property& property : Properties()) {
        const std::string name = "GameData." + std::string(property.name);
        engine::Inspector::Register(
            name,
            [field = property.field](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                EnsureLoaded();
                return *field;
            },
            [set = property.set, name](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
                const std::optional<int> number = engine::InspectAsInt(value);
                if (!number) return name + " takes a whole number";
                set(*number);
                return {};
            });
    }
}

// Run state

const engine::RunState::Registration GameData::runState_("GameData", &GameData::ResetRunState);

void GameData::ResetRunState() {
    _loaded = false;
    CoinListeners.Clear();
    DiamondListeners.Clear();
}

// Loading

std::span<const GameData::Property> GameData::Properties() {
    static const Property properties[] = {
#define GAMEDATA_DESCRIBE(property, field, key, defaultValue) {#property, key, defaultValue, &field, &Set##property},
        GAMEDATA_PROPERTIES(GAMEDATA_DESCRIBE)
#undef GAMEDATA_DESCRIBE
    };
    return properties;
}

void GameData::EnsureLoaded() {
    if (!_loaded) LoadAll();
}

void GameData::LoadAll() {
    for (const Property& property : Properties())
        *property.field = engine::Prefs::GetInt(property.key, property.defaultValue);
    _loaded = true;
}

void GameData::Write(int& field, std::string_view key, int value) {
    EnsureLoaded();
    field = value;
    engine::Prefs::SetInt(key, value);
}
