/*
 * Brings up SDL, the window, the renderer and the run in that order, each needing the one before,
 * and stops with an exit code at the first that fails. As locals they are destroyed in reverse, so
 * the renderer goes while the window's context still exists and SDL shuts down last.
 */
#include "app/window/WindowApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>
#include <string>

#include "app/render/FrameRenderer.h"
#include "app/window/WindowRun.h"
#include "engine/system/Log.h"

namespace {

// SDL, its fonts and its sound, for as long as the run lasts.
class SdlSession {
public:
    // Only video and events decide whether the session is up. Sound and gamepads are started
    // separately, so that a machine without them gets a log line and can still play.
    SdlSession() {
        up_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (up_) fonts_ = TTF_Init() == 0;
        if (up_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            engine::Log::Info(std::string("no audio, the game is silent: ") + SDL_GetError());
        // Pads are announced as they are plugged in, those already there at the start too.
        if (up_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            engine::Log::Info(std::string("no gamepads: ") + SDL_GetError());
    }
    // Fonts go before SDL, which they rest on, and each is shut down only if it started.
    ~SdlSession() {
        if (fonts_) TTF_Quit();
        if (up_) SDL_Quit();
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool up() const { return up_; }

private:
    bool up_ = false;
    bool fonts_ = false;
};

}  // namespace

int RunWindow(const WindowOptions& options) {
    const SdlSession sdl;
    if (!sdl.up()) {
        std::cerr << "the window cannot open: " << SDL_GetError() << '\n';
        return kExitCannotStart;
    }
    std::string error;
    const auto window = GlWindow::Open(options.window, error);
    if (!window) {
        std::cerr << "the window cannot open: " << error << '\n';
        return kExitCannotStart;
    }
    engine::Log::Info("drawing with " + window->Describe());
    FrameRenderer renderer;
    if (!renderer.Build(window->dialect(), error)) {
        std::cerr << "the renderer cannot start: " << error << '\n';
        return kExitCannotStart;
    }
    WindowRun run(options, *window, renderer);
    return run.Run();
}
