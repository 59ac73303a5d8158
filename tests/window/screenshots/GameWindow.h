#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/render/PngImage.h"
#include "support/engine/TempDir.h"

// The game run in a real window, as a player would start it, under a virtual X server with
// Mesa's software renderer: a scenario script (on the range, unless asked otherwise), then some
// frames, and the last one as PNG.
class GameWindow {
public:
    struct Shot {
        std::string script{};  // scenario lines run first; empty for none
        bool onRange = true;   // the script begins by loading the range
        int frames = 30;
        int width = 1280;
        int height = 720;
        bool desktopGl = false;  // ask for the desktop OpenGL context instead of OpenGL ES
        // Files the run's data directory holds before the game starts (a battle history), by name.
        std::vector<std::pair<std::string, std::string>> dataFiles{};
    };

    // Why no window can be shown here, if none can: then the tests skip.
    static std::optional<std::string> Unavailable();

    explicit GameWindow(std::string contentDirectory) : content_(std::move(contentDirectory)) {}

    // The last frame, or none with what the game said on failing.
    std::optional<PngImage> Take(const Shot& shot, std::string& output);

private:
    std::string content_;
    TempDir dir_{"sniper-window"};
    int runs_ = 0;
};
