#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/window/GlWindow.h"

// How the windowed game is started. Without a script, frames or screenshot it is the game,
// played by a person. With any of them it is a scripted run at the fixed step of the scenario
// scripts, deaf to the person at the window: the script first, then `frames` frames, then the
// last frame is written as PNG and the run ends.
struct WindowOptions {
    GlWindow::Settings window;
    std::string scriptPath;
    std::string screenshotPath;
    int frames = 0;
    std::string frameLogPath;  // what the benchmark reads, see FrameLog
    std::optional<std::uint64_t> seed;

    bool scripted() const { return !scriptPath.empty() || !screenshotPath.empty() || frames > 0; }
};

// Starts the game (on the main menu's home page) in a window and runs it until the
// window is closed or the scripted run ends. Exit codes as for headless runs: 0 fine; 1 a
// check of the script failed; 2 the script cannot be read or parsed; 3 the game, the window
// or the screenshot cannot be made.
int RunWindow(const WindowOptions& options);

inline constexpr int kExitFine = 0;
inline constexpr int kExitCheckFailed = 1;
inline constexpr int kExitBadScript = 2;
inline constexpr int kExitCannotStart = 3;
