/*
 * Opens an SDL window with an OpenGL context, trying a second dialect if the first fails, and owns
 * both until destruction. An attempt sets the context attributes, then makes the window, the
 * context and the table of GL functions, in that order, and undoes what it made when a step fails.
 * The other methods query or change the open window.
 */
#include "app/window/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/system/Log.h"

namespace {

// SDL reads these when it makes the window and the context, so they must be set before both. The
// reset drops what a failed earlier attempt asked for.
void AskForContext(gl::Dialect dialect) {
    SDL_GL_ResetAttributes();
    const bool es = dialect == gl::Dialect::Es300;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

bool DesktopContextAsked() {
    const char* asked = std::getenv("SNIPER_GL");
    return asked && std::strcmp(asked, "core") == 0;
}

}  // namespace

GlWindow::GlWindow(SDL_Window* window, void* context, gl::Dialect dialect)
    : window_(window), context_(context), dialect_(dialect) {}

// The context goes first, while the window it was made for still exists.
GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

std::unique_ptr<GlWindow> GlWindow::TryOpen(const Settings& settings, gl::Dialect dialect, std::string& error) {
    AskForContext(dialect);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::string loadError;
    // Looking up GL functions needs a current context, which SDL_GL_CreateContext has just
    // provided.
    if (!gl::Load([](const char* name) { return SDL_GL_GetProcAddress(name); }, loadError)) {
        error = loadError;
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach. From here on the destructor frees
    // the window and context.
    auto opened = std::unique_ptr<GlWindow>(new GlWindow(window, context, dialect));
    opened->vsyncAsked_ = settings.vsync;
    // A refused swap interval is logged and the window still opens; vsyncAsked_ tells what was
    // wished for, not what was granted.
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0 && settings.vsync)
        engine::Log::Info(std::string("no vsync: ") + SDL_GetError());
    return opened;
}

// `error` may keep the first attempt's message when the second succeeds, so judge by the returned
// pointer.
std::unique_ptr<GlWindow> GlWindow::Open(const Settings& settings, std::string& error) {
    if (!DesktopContextAsked()) {
        if (auto window = TryOpen(settings, gl::Dialect::Es300, error)) return window;
        engine::Log::Info("OpenGL ES 3.0 is not to be had (" + error + "); trying desktop OpenGL 3.3");
    }
    return TryOpen(settings, gl::Dialect::Core330, error);
}

std::string GlWindow::Describe() const {
    const auto text = [](GLenum name) {
        const GLubyte* value = gl::GetString(name);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
    };
    // An ES driver's version says "OpenGL ES ..." by itself; a desktop one gives only numbers.
    const std::string version = text(GL_VERSION);
    return (dialect_ == gl::Dialect::Core330 ? "OpenGL " : "") + version + " on " + text(GL_RENDERER);
}

engine::Vector2 GlWindow::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

engine::Vector2 GlWindow::pointsToPixels() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const engine::Vector2 drawable = drawableSize();
    // A window 1280 points wide with 2560 drawable pixels gives 2; a side of no length gives 1
    // instead of a division by zero.
    return {width > 0 ? drawable.x / static_cast<float>(width) : 1, height > 0 ? drawable.y / static_cast<float>(height) : 1};
}

int GlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void GlWindow::ToggleFullscreen() {
    // The desktop flag contains SDL's plain full-screen bit, so either kind of full screen counts
    // and is switched off.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }
