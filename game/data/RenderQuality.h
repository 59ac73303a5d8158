#pragma once

#include <optional>

#include "engine/system/RunState.h"

// How much the world's picture costs: "Low" draws it plainly (no clouds, no sheen, no swaying
// foliage, no sun shadows) for a slow machine, "High" is the full look. Kept in the profile
// under a key of its own. Until the player chooses, the window chooses once from how long its
// first frames took; before that the picture is High.
class RenderQuality {
public:
    enum class Level { Low, High };

    static Level Current();
    static bool High() { return Current() == Level::High; }
    // Whether the profile holds a choice, the player's or the window's.
    static bool Chosen();
    static void Set(Level level);
    // The window's choice from the median of its first frames, kept only if nothing is chosen.
    static void ChooseFromFrameTime(double medianMilliseconds);

    // "RenderQuality.High" (true or false) for the headless runner.
    static void RegisterInspectables();

    static constexpr const char* kKey = "Settings.Quality";  // 1 High, 0 Low
    // A median frame slower than this leaves too little room for a busy level: Low.
    static constexpr double kSlowFrameMilliseconds = 12;

private:
    static void EnsureLoaded();
    static void ResetRunState();
    static const engine::RunState::Registration runState_;

    static inline std::optional<Level> stored_;
    static inline bool loaded_ = false;
};
