/*
 * Holds the player's profile as static ints, with accessors generated from the tables in the
 * header. The first access loads every value from the store; after that getters answer from
 * memory, and setters go through Write, which changes memory and store together. The two balances
 * have setters written out by hand, because they also notify listeners and log. The same property
 * list drives loading and inspection, so an entry added to a table is picked up by both.
 */
#include "game/data/GameData.h"

#include <optional>
#include <string>
#include <variant>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "game/data/DamagedValueCopy.h"
#include "game/data/SaturatingSum.h"

namespace {

// Gives kCoinsKey and kDiamondsKey to the handwritten balance code below. The other settings need
// no such constant, as their generated setters paste the key in directly.
#define GAMEDATA_DEFINE_KEY(property, field, key, defaultValue) constexpr std::string_view k##property##Key = key;
GAMEDATA_CURRENCIES(GAMEDATA_DEFINE_KEY)
#undef GAMEDATA_DEFINE_KEY

// The balance as the store now answers it, after the listeners. A value the store could not save
// is answered from memory; the store has logged that just before.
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
// For Coins this yields a GameData::Coins() that loads if needed and returns _coins.
GAMEDATA_PROPERTIES(GAMEDATA_DEFINE_GETTER)
#undef GAMEDATA_DEFINE_GETTER

#define GAMEDATA_DEFINE_SETTER(property, field, key, defaultValue) \
    void GameData::Set##property(int value) { Write(field, key, value); }
GAMEDATA_SETTINGS(GAMEDATA_DEFINE_SETTER)
#undef GAMEDATA_DEFINE_SETTER

void GameData::SetCoins(int value) {
    // The write comes before the notice, because listeners read the balance themselves and must
    // find the new value.
    Write(_coins, kCoinsKey, value);
    NotifyBalanceChange(Currency::Coins);
    LogStoredBalance(kCoinsKey);
}

void GameData::SetDiamonds(int value) {
    Write(_diamonds, kDiamondsKey, value);
    NotifyBalanceChange(Currency::Diamonds);
    LogStoredBalance(kDiamondsKey);
}

int GameData::Balance(Currency currency) { return currency == Currency::Coins ? Coins() : Diamonds(); }

// Goes through the setters, so listeners hear of every credit and debit. With 200 coins, an amount
// of -50 ends in SetCoins(150). Nothing here stops a balance from going below zero; the caller
// checks that the player can pay.
void GameData::AddToBalance(Currency currency, int amount) {
    if (currency == Currency::Coins)
        SetCoins(SaturatingSum(Coins(), amount, kCoinsKey));
    else
        SetDiamonds(SaturatingSum(Diamonds(), amount, kDiamondsKey));
}

// Only the store's side is grouped. Write still changes the fields at once, and listeners are told
// of each change while the transaction is open.
engine::StoreTransaction GameData::Transaction() { return engine::StoreTransaction(engine::Prefs::Store()); }

// Listeners

void GameData::addBalanceListener(Currency currency, std::span<BalanceChangeListener* const> listeners) {
    EnsureLoaded();
    Listeners(currency).Add(listeners);
}

void GameData::removeBalanceListener(Currency currency, BalanceChangeListener* listener) {
    EnsureLoaded();
    Listeners(currency).Remove(listener);
}

void GameData::addCoinListener(std::span<BalanceChangeListener* const> listeners) {
    addBalanceListener(Currency::Coins, listeners);
}

void GameData::removeCoinListener(BalanceChangeListener* listener) { removeBalanceListener(Currency::Coins, listener); }

void GameData::addDiamondListener(std::span<BalanceChangeListener* const> listeners) {
    addBalanceListener(Currency::Diamonds, listeners);
}

void GameData::removeDiamondListener(BalanceChangeListener* listener) {
    removeBalanceListener(Currency::Diamonds, listener);
}

ListenerRegistry<BalanceChangeListener>& GameData::Listeners(Currency currency) {
    return currency == Currency::Coins ? CoinListeners : DiamondListeners;
}

void GameData::NotifyBalanceChange(Currency currency) {
    // The currency is passed along so that one object registered for both balances can tell which
    // changed.
    Listeners(currency).Notify([currency](BalanceChangeListener& listener) { listener.OnBalanceChange(currency); });
}

// Inspection

void GameData::RegisterInspectables() {
    for (const Property& property : Properties()) {
        const std::string name = "GameData." + std::string(property.name);
        engine::Inspector::Register(
            name,
            [field = property.field](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                // This reads the field directly and not through its getter, so it has to make sure
                // of the load itself.
                EnsureLoaded();
                return *field;
            },
            [set = property.set, key = property.key, name](engine::Inspector::Indices,
                                                           const engine::InspectValue& value) -> std::string {
                const std::optional<int> number = engine::InspectAsInt(value);
                // The returned text is the error; an empty one means that the set succeeded.
                if (!number) return name + " takes a whole number";
                set(*number);
                // The game goes on with the value in memory; a script must still hear that it was not saved.
                if (engine::Prefs::Store().IsPending(key)) return "store: " + engine::Prefs::Store().WriteError();
                return {};
            });
    }
}

// Run state

const engine::RunState::Registration GameData::runState_("GameData", &GameData::ResetRunState);

// The fields keep the old run's numbers until the next access reloads them, so code inside the
// class must call EnsureLoaded before it reads one.
void GameData::ResetRunState() {
    _loaded = false;
    CoinListeners.Clear();
    DiamondListeners.Clear();
}

// Loading

std::span<const GameData::Property> GameData::Properties() {
    // Built on the first call and kept for the whole program, so the returned span stays valid.
    // The Coins row reads {"Coins", "Coins", 200, &_coins, &SetCoins}.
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
    // Load must not call a getter: _loaded is still false here, so the getter would start LoadAll
    // again.
    for (const Property& property : Properties()) *property.field = Load(property);
    _loaded = true;
}

// A missing key gives the default silently. A value of the wrong kind stays under its own key
// until a setter writes over it, so another run that loads before then puts a further copy aside.
int GameData::Load(const Property& property) {
    const std::optional<engine::StoreValue> stored = engine::Prefs::Get(property.key);
    if (!stored) return property.defaultValue;
    if (const int* number = std::get_if<int>(&*stored)) return *number;
    const std::string copyKey = DamagedValueCopy::Keep(property.key, *stored);
    engine::Log::Error("GameData: the stored \"" + std::string(property.key) + "\" is " +
                       DamagedValueCopy::Describe(*stored) + ", not a whole number; " +
                       (copyKey.empty() ? "it could not be kept aside" : "kept it under \"" + copyKey + "\"") +
                       " and using " + std::to_string(property.defaultValue));
    return property.defaultValue;
}

// Loading comes first because a later first load would replace the value just set with the store's
// answer.
void GameData::Write(int& field, std::string_view key, int value) {
    EnsureLoaded();
    field = value;
    engine::Prefs::SetInt(key, value);
}
