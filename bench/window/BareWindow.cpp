// The reference for the window benchmark: the game's own SDL window and GL context, and nothing
// else, each frame only cleared and swapped. What the game costs is read against this, run on
// the same machine in the same minute.
//
//   sniper_bare_window --frames N --frame-log FILE [--width W --height H]

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/window/FrameLog.h"
#include "app/window/GlWindow.h"

namespace {

double Milliseconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

struct Options {
    int frames = 600;
    std::string frameLog;
    GlWindow::Settings window;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--frames")
            options.frames = std::atoi(value);
        else if (flag == "--frame-log")
            options.frameLog = value;
        else if (flag == "--width")
            options.window.width = std::atoi(value);
        else if (flag == "--height")
            options.window.height = std::atoi(value);
        else
            return false;
    }
    return argc % 2 == 1 && options.frames > 0 && options.window.width > 0 && options.window.height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.window.vsync = false;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: sniper_bare_window --frames N --frame-log FILE [--width W --height H]\n";
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "no video: " << SDL_GetError() << '\n';
        return 3;
    }
    std::string error;
    auto window = GlWindow::Open(options.window, error);
    if (!window) {
        std::cerr << "the window cannot open: " << error << '\n';
        SDL_Quit();
        return 3;
    }
    FrameLog log;
    for (int frame = 0; frame < options.frames; ++frame) {
        const double started = Milliseconds();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        const engine::Vector2 size = window->drawableSize();
        gl::Viewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
        gl::ClearColor(0.1f, 0.1f, 0.12f, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT);
        window->Present();
        log.FirstFrameShown();
        log.Frame(Milliseconds() - started);
    }
    window.reset();
    SDL_Quit();
    if (!options.frameLog.empty() && !log.Write(options.frameLog, error)) {
        std::cerr << error << '\n';
        return 3;
    }
    return 0;
}
