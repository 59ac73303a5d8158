/*
 * Checks the saved profile behind GameData: defaults, write-through to the key-value store,
 * transactions, damaged values, clamped balance sums and the listeners told of balance changes.
 * Tables pair a store key with its getter, setter and first-launch value, so one loop can cover
 * the whole set of properties. Values go in through a setter, the store or the inspector and are
 * read back through another of these, often after the run state is reset or a new run starts, so
 * that a value left in memory cannot pass for a stored one. The typed tests at the end run the
 * same listener checks once for coins and once for diamonds, through two small adapter structs.
 */
#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceRecorder.h"
#include "engine/system/WriteBoundary.h"
#include "support/engine/PrefsFileFixture.h"

namespace {

// One row per int property, with plain function pointers to the static accessors. The name does
// double duty: it is the store key, and with "GameData." in front it is the inspector name, so a
// renamed key has to change in both places.
struct PropertyCase {
    const char* name;  // also its store key
    int (*get)();
    void (*set)(int);
    // What the getter must return while the store has no entry under the key.
    int firstLaunch;
};

// Kept apart from the settings because these setters call listeners. Coins must stay the first
// row: the inspector test counts up from 70 and later expects 71 in it.
const std::vector<PropertyCase> kCurrencies = {
    {"Coins", &GameData::Coins, &GameData::SetCoins, 200},
    {"Diamonds", &GameData::Diamonds, &GameData::SetDiamonds, 0},
};

// Properties whose setters must call no balance listener. A new one added here is picked up by the
// default, loading, restart, damage and inspector tests.
const std::vector<PropertyCase> kSettings = {
    {"EquipingWeaponIndex", &GameData::EquipingWeaponIndex, &GameData::SetEquipingWeaponIndex, 1},
    {"EquipingScopeIndex", &GameData::EquipingScopeIndex, &GameData::SetEquipingScopeIndex, 0},
    {"PlayerLevel", &GameData::PlayerLevel, &GameData::SetPlayerLevel, 0},
    {"PlayerExperience", &GameData::PlayerExperience, &GameData::SetPlayerExperience, 0},
    {"PlayerExperienceStore", &GameData::PlayerExperienceStore, &GameData::SetPlayerExperienceStore, 0},
    {"PlayerWinIndex", &GameData::PlayerWinIndex, &GameData::SetPlayerWinIndex, 1},
    {"TempGunIndex", &GameData::TempGunIndex, &GameData::SetTempGunIndex, -1},
    {"TutorialIndex", &GameData::TutorialIndex, &GameData::SetTutorialIndex, 1},
    {"CashWheelSpins", &GameData::CashWheelSpins, &GameData::SetCashWheelSpins, 0},
    {"IsRifleZeroLock", &GameData::IsRifleZeroLock, &GameData::SetIsRifleZeroLock, 0},
    {"IsRifleOneLock", &GameData::IsRifleOneLock, &GameData::SetIsRifleOneLock, 1},
    {"IsRifleTwoLock", &GameData::IsRifleTwoLock, &GameData::SetIsRifleTwoLock, 0},
    {"IsRifleThreeLock", &GameData::IsRifleThreeLock, &GameData::SetIsRifleThreeLock, 0},
    {"IsRifleFourLock", &GameData::IsRifleFourLock, &GameData::SetIsRifleFourLock, 0},
    {"IsRifleFiveLock", &GameData::IsRifleFiveLock, &GameData::SetIsRifleFiveLock, 0},
    {"IsRifleSixLock", &GameData::IsRifleSixLock, &GameData::SetIsRifleSixLock, 0},
    {"IsRifleSevenLock", &GameData::IsRifleSevenLock, &GameData::SetIsRifleSevenLock, 0},
    {"IsRifleEightLock", &GameData::IsRifleEightLock, &GameData::SetIsRifleEightLock, 0},
    {"IsRifleNineLock", &GameData::IsRifleNineLock, &GameData::SetIsRifleNineLock, 0},
    {"IsRedDotLock", &GameData::IsRedDotLock, &GameData::SetIsRedDotLock, 1},
    {"IsTwoXLock", &GameData::IsTwoXLock, &GameData::SetIsTwoXLock, 0},
    {"IsFourXLock", &GameData::IsFourXLock, &GameData::SetIsFourXLock, 0},
    {"IsSixXLock", &GameData::IsSixXLock, &GameData::SetIsSixXLock, 0},
    {"IsEightXLock", &GameData::IsEightXLock, &GameData::SetIsEightXLock, 0},
};

// Returns a fresh list, currencies first, in a fixed order. The tests that number the properties
// walk it twice and rely on the same property getting the same number both times.
std::vector<PropertyCase> AllProperties() {
    std::vector<PropertyCase> all = kCurrencies;
    all.insert(all.end(), kSettings.begin(), kSettings.end());
    return all;
}

class GameDataTest : public PrefsFileFixture {};

TEST_F(GameDataTest, FirstLaunchGivesEveryDefault) {
    for (const PropertyCase& property : AllProperties())
        EXPECT_EQ(property.get(), property.firstLaunch) << property.name;
}

// The getters run on an empty store, so they fall back to the defaults. A default saved along the
// way would show up here as a key.
TEST_F(GameDataTest, LoadingWritesNothingBack) {
    for (const PropertyCase& property : AllProperties()) property.get();
    engine::RunState::ResetAll();
    for (const PropertyCase& property : AllProperties())
        EXPECT_FALSE(engine::Prefs::HasKey(property.name)) << property.name;
}

TEST_F(GameDataTest, StoredValuesAreLoaded) {
    // The 26 properties get 501 to 526: all different, so a getter reading a neighbour's key is
    // caught, and none equal to a first-launch value.
    int value = 500;
    for (const PropertyCase& property : AllProperties()) engine::Prefs::SetInt(property.name, ++value);
    // The values went straight into the store, behind GameData's back, so its state in memory is
    // reset to make the getters load again.
    engine::RunState::ResetAll();
    value = 500;
    for (const PropertyCase& property : AllProperties()) EXPECT_EQ(property.get(), ++value) << property.name;
}

TEST_F(GameDataTest, EverySetterWritesThroughAndSurvivesARestart) {
    // The values run from -41 down to -66, which also shows that no setter limits its input, not
    // even the lock flags that start at 0 or 1.
    int value = -40;
    for (const PropertyCase& property : AllProperties()) property.set(--value);
    StartNextRun();
    value = -40;
    for (const PropertyCase& property : AllProperties()) {
        --value;
        // The store is asked before the getter, with a fallback of 0 that none of the expected
        // values equals, so a missing key cannot pass.
        EXPECT_EQ(engine::Prefs::GetInt(property.name, 0), value) << property.name;
        EXPECT_EQ(property.get(), value) << property.name;
    }
}

// The store's shared-memory index found as a folder at start: SQLite reads the file, and every
// write to it fails.
TEST_F(GameDataTest, AValueThatCannotBeSavedIsKeptAndItsInspectableSetFails) {
    GameData::SetCoins(12345);
    // SQLite removes its shared-memory file when the last connection closes cleanly. The store
    // must therefore be closed before a folder can take that name.
    engine::Prefs::Close();
    const std::string index = dir_.File("prefs.sqlite-shm");
    std::filesystem::create_directory(index);
    StartNextRun();
    GameData::RegisterInspectables();

    const std::string error = engine::Inspector::Set("GameData.Coins", 999);
    EXPECT_NE(error.find("readonly database"), std::string::npos) << error;
    // The failed write does not roll back the value in memory: the getter and the inspector both
    // go on showing 999 for the rest of this run.
    EXPECT_EQ(GameData::Coins(), 999);
    EXPECT_EQ(engine::Inspector::Get("GameData.Coins").value, std::optional<engine::InspectValue>(999));
    EXPECT_TRUE(traces_.Contains("log", "'Coins'"));

    engine::Prefs::Close();
    // With the folder gone the store can be written again. The new run finds 12345, the last value
    // saved, and the same inspector call now returns the empty string that means success.
    std::filesystem::remove(index);
    StartNextRun();
    EXPECT_EQ(GameData::Coins(), 12345);
    EXPECT_EQ(engine::Inspector::Set("GameData.Coins", 999), "");
}

// A text under a number's key used to read as the default with no word, and the next set wrote
// over it: now it is kept under a key of its own and logged first.
TEST_F(GameDataTest, AValueOfTheOtherKindIsKeptAsideAndLoggedBeforeTheDefaultReplacesIt) {
    for (const PropertyCase& property : AllProperties()) engine::Prefs::SetString(property.name, "1,000");
    engine::RunState::ResetAll();
    for (const PropertyCase& property : AllProperties()) {
        EXPECT_EQ(property.get(), property.firstLaunch) << property.name;
        // Only the start of the line is compared, because the key of the copy continues after
        // ".damaged-" with a part the test does not know.
        const std::string line = std::string("GameData: the stored \"") + property.name +
                                 "\" is the text \"1,000\", not a whole number; kept it under \"" + property.name +
                                 ".damaged-";
        EXPECT_TRUE(traces_.Contains("log", line)) << property.name;
    }
    GameData::SetCoins(300);
    std::size_t copies = 0;
    for (const std::string& record : traces_.Records("log")) {
        // The fragment includes the property name, so the lines about the other properties are
        // skipped.
        const std::size_t at = record.find("kept it under \"Coins.damaged-");
        if (at == std::string::npos) continue;
        const std::size_t from = at + std::string("kept it under \"").size();
        // The copy's key runs from just after the opening quote to the next quote.
        const std::string copyKey = record.substr(from, record.find('"', from) - from);
        EXPECT_EQ(engine::Prefs::GetString(copyKey, ""), "1,000") << "the credit wrote over the copy";
        ++copies;
    }
    // One copy only: setting the coins after the fallback must not put anything aside a second
    // time.
    EXPECT_EQ(copies, 1u);
    EXPECT_EQ(engine::Prefs::GetInt("Coins", 0), 300);
}

// Global because the watcher is a plain function, which has nowhere else to keep a count. A test
// sets it to 0 before it starts watching.
int g_profileCommits = 0;
// The comparison adds 1 for a store commit and 0 for other kinds of write.
void CountProfileCommit(std::string_view what) { g_profileCommits += what == "store commit"; }

TEST_F(GameDataTest, TheChangesOfATransactionReachTheStoreInOneCommit) {
    GameData::Coins();  // loaded: loading writes nothing, but keep it out of the count
    g_profileCommits = 0;
    engine::WriteBoundary::Watch(&CountProfileCommit);
    {
        // The commit comes when this object goes out of scope, so it needs a name: an unnamed
        // temporary would end on this very line, before the changes below.
        const auto payment = GameData::Transaction();
        GameData::AddToBalance(Currency::Coins, -100);
        GameData::AddToBalance(Currency::Diamonds, 5);
        GameData::SetPlayerLevel(3);
        EXPECT_EQ(g_profileCommits, 0);
        // The getter already sees 200 - 100 = 100 while nothing has been committed.
        EXPECT_EQ(GameData::Coins(), 100);
    }
    // Watching stops before the next run starts, so only the transaction's own commit is counted.
    engine::WriteBoundary::Watch(nullptr);
    EXPECT_EQ(g_profileCommits, 1);
    StartNextRun();
    EXPECT_EQ(engine::Prefs::GetInt("Coins", 0), 100);
    EXPECT_EQ(engine::Prefs::GetInt("Diamonds", 0), 5);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerLevel", 0), 3);
}

// Every credit and debit goes through one checked sum, which stops at the ends of int and says so.
struct BalanceSumCase {
    Currency currency;
    int balance;
    int amount;
    // The balance expected after the change, already limited to the range of int.
    int after;
    const char* logged;  // empty: nothing to say
};

TEST_F(GameDataTest, ABalanceChangeStopsAtTheEndsOfTheWholeNumbersAndSaysSo) {
    // In the first case 200 + 2147483647 would be 2147483847, so the balance stops at 2147483647.
    // The last case lands exactly on that limit, loses nothing and must log nothing. The lowest
    // int is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus
    // sign is applied.
    const BalanceSumCase cases[] = {
        {Currency::Coins, 200, 2147483647, 2147483647,
         "Coins: 200 + 2147483647 is beyond the whole numbers kept; it stops at 2147483647"},
        {Currency::Diamonds, 2147483640, 10, 2147483647, "Diamonds: 2147483640 + 10 is beyond"},
        {Currency::Coins, -2147483647, -5, -2147483647 - 1, "Coins: -2147483647 - 5 is beyond"},
        {Currency::Coins, 500, -100, 400, ""},
        {Currency::Diamonds, 0, 2147483647, 2147483647, ""},
    };
    for (const BalanceSumCase& c : cases) {
        // Without this, a line logged by an earlier case would satisfy the check of a later one.
        traces_.Clear();
        if (c.currency == Currency::Coins)
            GameData::SetCoins(c.balance);
        else
            GameData::SetDiamonds(c.balance);
        GameData::AddToBalance(c.currency, c.amount);
        EXPECT_EQ(GameData::Balance(c.currency), c.after) << c.balance << " + " << c.amount;
        EXPECT_EQ(traces_.Contains("log", "is beyond the whole numbers kept"), *c.logged != '\0');
        if (*c.logged) {
            EXPECT_TRUE(traces_.Contains("log", c.logged));
        }
    }
}

// Stands in for an on-screen counter: records the currency of each change it is told of and
// calls `onChange`.
class Probe : public BalanceChangeListener {
public:
    // The default callback does nothing, for probes that only need to count.
    explicit Probe(std::function<void()> onChange = [] {}) : onChange_(std::move(onChange)) {}
    void OnBalanceChange(Currency currency) override {
        told.push_back(currency);
        ++calls;
        // Runs last, so a callback that changes the registry or reads the probe finds this call
        // already recorded.
        onChange_();
    }
    std::vector<Currency> told;
    int calls = 0;

private:
    std::function<void()> onChange_;
};

TEST_F(GameDataTest, OtherSettersNotifyNobody) {
    Probe probe;
    BalanceChangeListener* listeners[] = {&probe};
    GameData::addCoinListener(listeners);
    GameData::addDiamondListener(listeners);
    // Adding 1 to the current value makes each set a real change, so the silence is not due to an
    // unchanged value.
    for (const PropertyCase& property : kSettings) property.set(property.get() + 1);
    EXPECT_EQ(probe.calls, 0);
}

TEST_F(GameDataTest, EveryPropertyIsInspectableThroughItsSetter) {
    GameData::RegisterInspectables();
    Probe probe;
    BalanceChangeListener* listeners[] = {&probe};
    GameData::addCoinListener(listeners);
    int value = 70;
    for (const PropertyCase& property : AllProperties()) {
        const std::string name = std::string("GameData.") + property.name;
        ASSERT_EQ(engine::Inspector::Set(name, ++value), "") << name;
        EXPECT_EQ(property.get(), value) << name;
        EXPECT_EQ(engine::Prefs::GetInt(property.name, 0), value) << name;
        EXPECT_EQ(engine::Inspector::Get(name).value, std::optional<engine::InspectValue>(value)) << name;
    }
    EXPECT_EQ(probe.calls, 1);  // only the coin setter notifies
    // A text for a number must return an error and leave the coins at 71, the value the loop gave
    // them as the first property.
    EXPECT_NE(engine::Inspector::Set("GameData.Coins", std::string("lots")), "");
    EXPECT_EQ(GameData::Coins(), 71);
}

// The two balances behave alike; each case names one of them, and its listener calls are the
// ones named for that currency.
struct CoinsBalance {
    // The members are static, so the typed tests can use the struct as a bare type parameter. Both
    // balance structs must offer the same names.
    static constexpr const char* key = "Coins";
    static constexpr Currency currency = Currency::Coins;
    static int Get() { return GameData::Coins(); }
    static void Set(int value) { GameData::SetCoins(value); }
    static void Add(std::vector<Probe*> probes) {
        // A vector of Probe pointers does not convert to a vector of base class pointers, so the
        // addresses are copied over one by one, in order.
        std::vector<BalanceChangeListener*> listeners(probes.begin(), probes.end());
        GameData::addCoinListener(listeners);
    }
    static void Remove(Probe* probe) { GameData::removeCoinListener(probe); }
    // Registers for the opposite currency, to show that a change to this balance does not reach
    // that list.
    static void AddOther(Probe* probe) {
        BalanceChangeListener* listeners[] = {probe};
        GameData::addDiamondListener(listeners);
    }
};

struct DiamondsBalance {
    static constexpr const char* key = "Diamonds";
    static constexpr Currency currency = Currency::Diamonds;
    static int Get() { return GameData::Diamonds(); }
    static void Set(int value) { GameData::SetDiamonds(value); }
    static void Add(std::vector<Probe*> probes) {
        std::vector<BalanceChangeListener*> listeners(probes.begin(), probes.end());
        GameData::addDiamondListener(listeners);
    }
    static void Remove(Probe* probe) { GameData::removeDiamondListener(probe); }
    static void AddOther(Probe* probe) {
        BalanceChangeListener* listeners[] = {probe};
        GameData::addCoinListener(listeners);
    }
};

// A test body in a class template must reach fixture members through this->, as in this->traces_,
// because the base class depends on the type parameter.
template <typename Balance>
class BalanceTest : public GameDataTest {};
using Balances = ::testing::Types<CoinsBalance, DiamondsBalance>;
TYPED_TEST_SUITE(BalanceTest, Balances);

// Searches the log lines from index first onwards, which lets a test ignore what was logged before
// a known moment. An index at or past the end gives false.
bool LogHasLineFrom(const engine::TraceRecorder& traces, std::size_t first, const std::string& fragment) {
    const auto lines = traces.Records("log");
    for (std::size_t i = first; i < lines.size(); ++i)
        if (lines[i].find(fragment) != std::string::npos) return true;
    return false;
}

TYPED_TEST(BalanceTest, ListenersSeeTheStoredValueBeforeTheReadBackIsLogged) {
    using B = TypeParam;
    int seenInMemory = 0, seenInStore = 0;
    std::size_t logLinesDuringNotify = 0;
    // The callback replaces the stored 1234 with 9876. The line logged afterwards must show 9876,
    // which proves that it is read back from the store, while the getter still returns 1234 from
    // memory.
    Probe probe([&] {
        seenInMemory = B::Get();
        seenInStore = engine::Prefs::GetInt(B::key, 0);
        // The number of lines so far is also the index of the next one, so the search below starts
        // with what is logged after the listeners ran.
        logLinesDuringNotify = this->traces_.Count("log");
        engine::Prefs::SetInt(B::key, 9876);  // the log must show what the store holds after the listeners
    });
    B::Add({&probe});
    B::Set(1234);
    EXPECT_EQ(seenInMemory, 1234);
    EXPECT_EQ(seenInStore, 1234);
    EXPECT_EQ(B::Get(), 1234);
    EXPECT_FALSE(LogHasLineFrom(this->traces_, 0, "1234"));
    EXPECT_TRUE(LogHasLineFrom(this->traces_, logLinesDuringNotify, "9876"));
}

TYPED_TEST(BalanceTest, SettingTheSameValueStillNotifiesAndLogs) {
    using B = TypeParam;
    Probe probe;
    B::Add({&probe});
    // There is no shortcut for an unchanged value: two such sets give two calls and two log lines.
    B::Set(B::Get());
    B::Set(B::Get());
    EXPECT_EQ(probe.calls, 2);
    EXPECT_EQ(this->traces_.Count("log"), 2u);
}

TYPED_TEST(BalanceTest, ListenersAreCalledInRegistrationOrderAndOnlyForTheirBalance) {
    using B = TypeParam;
    std::vector<std::string> calls;
    // The value goes into the text at the moment of the call, so the expected list checks both the
    // order and that each listener already sees the new balance.
    Probe first([&] { calls.push_back("first " + std::to_string(B::Get())); });
    Probe second([&] { calls.push_back("second " + std::to_string(B::Get())); });
    Probe other;
    B::Add({&first, &second});
    B::AddOther(&other);
    B::Set(35);
    B::Set(-7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 35", "second 35", "first -7", "second -7"}));
    EXPECT_EQ(first.told, (std::vector<Currency>{B::currency, B::currency}));
    EXPECT_EQ(GameData::Balance(B::currency), -7);
    EXPECT_EQ(other.calls, 0);
}

TYPED_TEST(BalanceTest, OneListenerOfBothBalancesIsToldWhichOneChanged) {
    using B = TypeParam;
    Probe both;
    // The same object sits in both lists, and a set must go through only the list of its own
    // currency.
    B::Add({&both});
    B::AddOther(&both);
    B::Set(3);
    EXPECT_EQ(both.told, std::vector<Currency>{B::currency});
}

TYPED_TEST(BalanceTest, ARemovedListenerIsNotCalledAndItsReplacementIsCalledOnce) {
    using B = TypeParam;
    Probe destroyed, replacement, stranger;
    B::Add({&destroyed});
    B::Remove(&destroyed);
    B::Remove(&stranger);  // never registered: nothing happens
    B::Add({&replacement});
    B::Set(10);
    EXPECT_EQ(destroyed.calls, 0);
    EXPECT_EQ(replacement.calls, 1);
    EXPECT_EQ(stranger.calls, 0);
}

TYPED_TEST(BalanceTest, RemovingDropsOnlyTheFirstRegistration) {
    using B = TypeParam;
    Probe twice;
    // Duplicates are allowed and count separately: two registrations less one removal leave one
    // call. Removing every match would give 0.
    B::Add({&twice, &twice});
    B::Remove(&twice);
    B::Set(1);
    EXPECT_EQ(twice.calls, 1);
}

TYPED_TEST(BalanceTest, ListenersMayChangeTheRegistryWhileBeingNotified) {
    using B = TypeParam;
    Probe removedByFirst, joiner, later;
    // During the first round this drops a listener whose turn has not come, which must then be
    // skipped, and adds one that must wait.
    Probe first([&] {
        B::Remove(&removedByFirst);
        B::Add({&joiner});
    });
    Probe* selfAddress = nullptr;
    // Captured by reference, so the callback uses the address filled in on the next line. Its
    // removal in mid-round must not make the round skip the listener after it.
    Probe self([&] { B::Remove(selfAddress); });
    selfAddress = &self;
    B::Add({&first, &removedByFirst, &self, &later});
    B::Set(5);
    EXPECT_EQ(removedByFirst.calls, 0);
    EXPECT_EQ(joiner.calls, 0);  // joined during the round: called from the next one on
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(later.calls, 1);
    // The second round calls first, later and joiner. The first callback registers joiner once
    // more, but that entry waits for a third round, so its count is 1 and not 2.
    B::Set(6);
    EXPECT_EQ(joiner.calls, 1);
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(later.calls, 2);
}

}  // namespace
