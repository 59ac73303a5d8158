/*
 * Tests which keys the game's actions answer to and how the choice lasts in the player's profile.
 * A binding is made through Bind, or planted straight in the preferences to imitate a damaged
 * profile, and the profile is then reopened so that the answer has to come from what was stored.
 * Bind reports by text: empty for success, otherwise the reason for the refusal.
 */
#include "game/data/KeyBindings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/KeyValueStore.h"
#include "support/engine/PrefsFileFixture.h"
#include "support/game/GameWorldFixture.h"

namespace {

using Action = KeyBindings::Action;

// A running game whose profile can be closed and opened again, as the next run finds it.
class KeyBindingsTest : public GameWorldFixture {
protected:
    void StartNextRun() { OpenPrefsAsNextRun(data_.File("prefs.sqlite")); }
    static std::string StoreKey(Action action) {
        return std::string(KeyBindings::kStoreKeyPrefix) + std::string(KeyBindings::IdOf(action));
    }
};

// Binding one action leaves the others at their defaults, as Inspect shows. The second reopening
// proves that the reset reaches the stored profile too.
TEST_F(KeyBindingsTest, AFreshProfileHasTheDefaultKeysAndABoundKeyHoldsInTheNextRun) {
    EXPECT_EQ(KeyBindings::KeyOf(Action::Fire), "Space");
    EXPECT_EQ(KeyBindings::KeyOf(Action::Reload), "R");
    EXPECT_EQ(KeyBindings::KeyOf(Action::TimeScaleStill), "5");
    EXPECT_EQ(KeyBindings::KeyOf(Action::FullScreen), "F11");
    EXPECT_EQ(KeyBindings::Bind(Action::Reload, "G"), "");
    StartNextRun();
    EXPECT_EQ(KeyBindings::KeyOf(Action::Reload), "G");
    EXPECT_EQ(KeyBindings::KeyOf(Action::Inspect), "T");
    KeyBindings::ResetToDefaults();
    StartNextRun();
    EXPECT_EQ(KeyBindings::KeyOf(Action::Reload), "R");
}

TEST_F(KeyBindingsTest, AKeyThatIsAnotherActionsOrTheUisOrNoKeyIsRefusedAndNothingChanges) {
    struct Case {
        Action action;
        const char* key;
        const char* refusal;
    };
    const Case cases[] = {
        {Action::Inspect, "R", "\"R\" is already the key of Reload: Inspect keeps \"T\""},
        {Action::Fire, "F11", "\"F11\" is already the key of Full screen: Fire keeps \"Space\""},
        {Action::Reload, "Escape", "\"Escape\" moves through the screens: it cannot be a game key"},
        {Action::Reload, "Down Arrow", "\"Down Arrow\" moves through the screens: it cannot be a game key"},
        {Action::Reload, "Enter", "\"Enter\" is not a key"},
    };
    // No reset is needed between the cases, because a refused binding stores nothing and leaves
    // the action's key as it was.
    for (const Case& c : cases) {
        EXPECT_EQ(KeyBindings::Bind(c.action, c.key), c.refusal) << c.key;
        EXPECT_FALSE(engine::Prefs::HasKey(StoreKey(c.action))) << "a refusal saved " << c.key;
    }
    EXPECT_EQ(KeyBindings::KeyOf(Action::Inspect), "T");
    EXPECT_EQ(KeyBindings::KeyOf(Action::Reload), "R");
    EXPECT_EQ(KeyBindings::Bind(Action::Reload, "R"), "") << "an action's own key again";
}

// A profile written by hand or by another build: the bad binding is named in the log and every
// key is read as its default, so two actions never share a key; the stored ones stay until the
// player binds a key.
TEST_F(KeyBindingsTest, BadStoredBindingsAreNamedAndEveryKeyFallsBackToItsDefault) {
    struct Case {
        const char* name;
        Action action;
        const char* stored;
        const char* logged;
    };
    // In the last case the log names another action than the one stored: Inspect is given "Q",
    // which is Knife's default, and the clash is reported against Knife.
    const Case cases[] = {
        {"no key", Action::Reload, "Banana", "\"Controls.Reload\": \"Banana\" is not a key"},
        {"a UI key", Action::Holster, "Tab", "\"Controls.Holster\": \"Tab\" moves through the screens"},
        {"bound twice", Action::Inspect, "Q", "\"Controls.Knife\": \"Q\" is already the key of Inspect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the bad key of the case before, which would otherwise still be in the profile.
        KeyBindings::ResetToDefaults();
        engine::Prefs::SetString(StoreKey(Action::Fire), "K");  // good, but dropped with the bad one
        engine::Prefs::SetString(StoreKey(c.action), c.stored);
        StartNextRun();
        // Emptied after the reopening, so the message looked for below has to come from the KeyOf
        // calls: the stored bindings are judged when a key is first asked for.
        traces_.Clear();
        EXPECT_EQ(KeyBindings::KeyOf(c.action), KeyBindings::DefaultKeyOf(c.action));
        EXPECT_EQ(KeyBindings::KeyOf(Action::Fire), "Space");
        EXPECT_TRUE(traces_.Contains("log", c.logged)) << "the log does not say " << c.logged;
        EXPECT_EQ(engine::Prefs::GetString(StoreKey(c.action), ""), c.stored) << "the stored value was lost unasked";
    }
}

}  // namespace
