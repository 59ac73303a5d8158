#pragma once

#include <memory>
#include <string>

#include "app/render/GlApi.h"
#include "engine/core/Math.h"

struct SDL_Window;

// The game's window with its OpenGL context: OpenGL ES 3.0 where the driver offers it, else a
// desktop OpenGL 3.3 core context, which runs the same shaders. Resizable and high-DPI aware;
// SNIPER_GL=core asks for the desktop context straight away.
class GlWindow {
public:
    struct Settings {
        std::string title = "Sniper";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };

    // SDL's video must be up; none, with the reason, when no window or context can be made.
    static std::unique_ptr<GlWindow> Open(const Settings& settings, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // The context
    gl::Dialect dialect() const { return dialect_; }
    std::string Describe() const;  // "OpenGL ES 3.2 ... on llvmpipe ...", for the log
    bool vsyncAsked() const { return vsyncAsked_; }
    // The display's refresh rate; 60 where the display does not say.
    int refreshRate() const;

    // Size: drawing is in drawable pixels, events come in window points
    engine::Vector2 drawableSize() const;
    engine::Vector2 pointsToPixels() const;

    void ToggleFullscreen();
    void Present();

private:
    GlWindow(SDL_Window* window, void* context, gl::Dialect dialect);
    static std::unique_ptr<GlWindow> TryOpen(const Settings& settings, gl::Dialect dialect, std::string& error);

    SDL_Window* window_;
    void* context_;
    gl::Dialect dialect_;
    bool vsyncAsked_ = false;
};
