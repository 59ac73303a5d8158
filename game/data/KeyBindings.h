#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/system/RunState.h"

// The keys the player has bound to the game's actions, kept in the profile under
// "Controls.<Id>" (the key's name as the game reads it: "R", "Space", "F11"). Each action has a
// key of its own; the keys that move and press the UI's focus (the arrows, Tab, Return, Escape)
// are no action's. Read once a run: a stored key that is no key name, is one of the UI's, or is
// bound twice is named in the log and every key is read as its default, the stored ones kept
// until the player binds a key again.
class KeyBindings {
public:
    enum class Action {
        Fire, Reload, Knife, SecondKnife, Inspect, Holster,
        TimeScale1, TimeScaleHalf, TimeScaleQuarter, TimeScaleTenth, TimeScaleStill,
        FullScreen,
    };
    static constexpr int kActionCount = 12;

    // What an action is called: in the profile and the runner ("Reload") and on the screen.
    static std::string_view IdOf(Action action);
    static std::string_view NameOf(Action action);
    static const std::array<Action, kActionCount>& Actions();
    // The action of that id, or none.
    static bool FindAction(std::string_view id, Action& action);

    // The key bound now, and a fresh profile's.
    static const std::string& KeyOf(Action action);
    static std::string_view DefaultKeyOf(Action action);

    // Binds `key` to `action` and saves every binding; refused, with the reason, when the name
    // is no key, is one of the UI's keys, or is bound to another action already (the message
    // names both actions). Binding an action's own key again does nothing.
    static std::string Bind(Action action, const std::string& key);
    // Every action back on its default key, saved.
    static void ResetToDefaults();

    // "KeyBindings.<Id>" for the headless runner: sets go through Bind.
    static void RegisterInspectables();

    static constexpr std::string_view kStoreKeyPrefix = "Controls.";

private:
    static std::array<std::string, kActionCount>& Keys();
    static void EnsureLoaded();
    static void Save();
    static void ResetRunState();

    static inline bool loaded_ = false;
    static const engine::RunState::Registration runState_;
};
