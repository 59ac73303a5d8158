#pragma once

#include <span>
#include <string_view>

#include "engine/prefs/StoreTransaction.h"
#include "engine/system/RunState.h"
#include "game/data/BalanceChangeListener.h"
#include "game/data/Currency.h"
#include "game/util/ListenerRegistry.h"

// Every profile value, once: X(property, backing field, store key, first-launch default).
// The ownership flags read 1 = owned; a fresh profile owns rifle 1 and the red dot scope.
// CashWheelSpins: cash wheel spins bought and not yet spun.
#define GAMEDATA_CURRENCIES(X)                \
    X(Coins, _coins, "Coins", 200)            \
    X(Diamonds, _diamonds, "Diamonds", 0)

#define GAMEDATA_SETTINGS(X)                                                        \
    X(EquipingWeaponIndex, _equipingWeaponIndex, "EquipingWeaponIndex", 1)         \
    X(EquipingScopeIndex, _equipingScopeIndex, "EquipingScopeIndex", 0)            \
    X(PlayerLevel, _playerLevel, "PlayerLevel", 0)                                 \
    X(PlayerExperience, _playerExperience, "PlayerExperience", 0)                  \
    X(PlayerExperienceStore, _playerExperienceStore, "PlayerExperienceStore", 0)   \
    X(PlayerWinIndex, _playerWinIndex, "PlayerWinIndex", 1)                        \
    X(TempGunIndex, _tempGunIndex, "TempGunIndex", -1)                             \
    X(TutorialIndex, _tutorialIndex, "TutorialIndex", 1)                           \
    X(CashWheelSpins, _cashWheelSpins, "CashWheelSpins", 0)                        \
    X(IsRifleZeroLock, _isRifleZeroLock, "IsRifleZeroLock", 0)                     \
    X(IsRifleOneLock, _isRifleOneLock, "IsRifleOneLock", 1)                        \
    X(IsRifleTwoLock, _isRifleTwoLock, "IsRifleTwoLock", 0)                        \
    X(IsRifleThreeLock, _isRifleThreeLock, "IsRifleThreeLock", 0)                  \
    X(IsRifleFourLock, _isRifleFourLock, "IsRifleFourLock", 0)                     \
    X(IsRifleFiveLock, _isRifleFiveLock, "IsRifleFiveLock", 0)                     \
    X(IsRifleSixLock, _isRifleSixLock, "IsRifleSixLock", 0)                        \
    X(IsRifleSevenLock, _isRifleSevenLock, "IsRifleSevenLock", 0)                  \
    X(IsRifleEightLock, _isRifleEightLock, "IsRifleEightLock", 0)                  \
    X(IsRifleNineLock, _isRifleNineLock, "IsRifleNineLock", 0)                     \
    X(IsRedDotLock, _isRedDotLock, "IsRedDotLock", 1)                              \
    X(IsTwoXLock, _isTwoXLock, "IsTwoXLock", 0)                                    \
    X(IsFourXLock, _isFourXLock, "IsFourXLock", 0)                                 \
    X(IsSixXLock, _isSixXLock, "IsSixXLock", 0)                                    \
    X(IsEightXLock, _isEightXLock, "IsEightXLock", 0)

#define GAMEDATA_PROPERTIES(X) GAMEDATA_CURRENCIES(X) GAMEDATA_SETTINGS(X)

// The player's profile: static values held in memory and written through to engine::Prefs on
// every change. Loaded from the store on first use; loading writes nothing back, except that a
// value of the wrong kind (a text under "Coins") is kept under a key of its own and logged
// before the default takes its place.
class GameData {
public:
    // Profile values, one getter and one setter per entry of the table above, e.g. Coins() and
    // SetCoins(int). Getters read memory only. Setters store the value, then write it under its
    // key; they accept any value. SetCoins and SetDiamonds then notify their listeners in
    // registration order (even when the value did not change) and log the value read back.
#define GAMEDATA_DECLARE_ACCESSORS(property, field, key, defaultValue) \
    static int property();                                             \
    static void Set##property(int value);
    GAMEDATA_PROPERTIES(GAMEDATA_DECLARE_ACCESSORS)
#undef GAMEDATA_DECLARE_ACCESSORS

    // Balances by currency: Balance(Currency::Coins) is Coins().
    static int Balance(Currency currency);
    // Every credit and debit: `amount` added to the balance (taken when negative) by the checked
    // sum, which stops at the int range and logs it (SaturatingSum).
    static void AddToBalance(Currency currency, int amount);

    // Grouping: the profile's changes (and any other of the store's) made while the returned
    // transaction is alive reach the store as one commit, all or none. A payment and what it
    // pays for are changed in one:  const auto payment = GameData::Transaction();
    [[nodiscard]] static engine::StoreTransaction Transaction();

    // Balance listeners, one registry per currency; the store does not own them, each removes
    // itself before it goes away. Removing drops the first registration only.
    static void addBalanceListener(Currency currency, std::span<BalanceChangeListener* const> listeners);
    static void removeBalanceListener(Currency currency, BalanceChangeListener* listener);
    // The same for one currency each.
    static void addCoinListener(std::span<BalanceChangeListener* const> listeners);
    static void removeCoinListener(BalanceChangeListener* listener);
    static void addDiamondListener(std::span<BalanceChangeListener* const> listeners);
    static void removeDiamondListener(BalanceChangeListener* listener);

    // "GameData.<Property>" for the headless runner; sets go through the setters above and fail
    // with the store's error when the value could not be saved.
    static void RegisterInspectables();

private:
    struct Property {
        std::string_view name;
        std::string_view key;
        int defaultValue;
        int* field;
        void (*set)(int);
    };
    static std::span<const Property> Properties();
    static void EnsureLoaded();
    static void LoadAll();
    static int Load(const Property& property);
    static void Write(int& field, std::string_view key, int value);
    static ListenerRegistry<BalanceChangeListener>& Listeners(Currency currency);
    static void NotifyBalanceChange(Currency currency);
    // A new run reads every value again from the store then in use, and has no listeners.
    static void ResetRunState();
    static const engine::RunState::Registration runState_;

#define GAMEDATA_DECLARE_FIELD(property, field, key, defaultValue) static inline int field = defaultValue;
    GAMEDATA_PROPERTIES(GAMEDATA_DECLARE_FIELD)
#undef GAMEDATA_DECLARE_FIELD

    static inline ListenerRegistry<BalanceChangeListener> CoinListeners;
    static inline ListenerRegistry<BalanceChangeListener> DiamondListeners;
    static inline bool _loaded = false;
};
