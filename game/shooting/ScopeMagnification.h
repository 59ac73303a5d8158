#pragma once

#include <optional>
#include <string>
#include <vector>

// The scopes' magnification table (content/resources/ScopeConfig.csv: Scope, Name,
// Magnification), read on first use in a run. The equipped scope narrows the rifle's aim view
// by its magnification; the name is the one the player reads. A table that is missing or faulty
// is named in the log once, with its line, and the rifle keeps its authored aim view.
class ScopeMagnification {
public:
    // The aim view through the equipped scope: `restFieldOfView` / magnification, or `authored`
    // when the table has no sound row for the scope.
    static float AimFieldOfView(float restFieldOfView, float authored);
    static std::optional<float> Magnification(int scopeIndex);
    static std::optional<std::string> Name(int scopeIndex);

    static constexpr const char* kTable = "ScopeConfig";
    static constexpr int kScopeCount = 5;  // red dot, 2x, 4x, 6x, 8x
    static constexpr float kMinMagnification = 1;
    static constexpr float kMaxMagnification = 20;
};
