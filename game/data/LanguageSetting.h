#pragma once

#include <string>

#include "engine/system/RunState.h"

// The language the player reads, kept in the profile under its own key. Until the player picks
// one it is the system's (its locale), else the default. A stored language that is no longer
// shipped is logged and read as the system's.
class LanguageSetting {
public:
    // The language in use from the setting; read from the store on first use.
    static const std::string& Language();
    // Picks a shipped language, uses it at once and keeps it; false for one that is not shipped.
    static bool Choose(const std::string& language);
    // The shipped language after the one in use (the Settings button walks them round).
    static void ChooseNext();

    // Puts the language in use; the game does this as it starts.
    static void Apply();

    // "LanguageSetting.Language" for the headless runner: a set goes through Choose().
    static void RegisterInspectables();

    static constexpr const char* kLanguageKey = "Settings.Language";

private:
    static void EnsureLoaded();
    static void ResetRunState();
    static inline bool loaded_ = false;
    static inline std::string language_;
    static const engine::RunState::Registration runState_;
};
