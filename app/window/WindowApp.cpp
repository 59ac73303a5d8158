#include "app/window/WindowApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/audio/MixerAudioBackend.h"
#include "app/headless/ScenarioRunner.h"
#include "app/headless/ScriptParser.h"
#include "app/headless/TimeInspectables.h"
#include "app/render/FrameRenderer.h"
#include "app/window/FrameClock.h"
#include "app/window/FrameLog.h"
#include "app/window/InputRouter.h"
#include "app/window/UiPointer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/GameStartup.h"

namespace {

constexpr int kFine = 0;
constexpr int kCheckFailed = 1;
constexpr int kBadScript = 2;
constexpr int kCannotStart = 3;

// Scene loads finish within a frame or two; one that has not after this many never will.
constexpr int kMaxLoadFrames = 600;
constexpr double kFrameLimitSeconds = 1.0 / 60.0;

double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// SDL, its fonts and its sound, for as long as the run lasts.
class SdlSession {
public:
    SdlSession() {
        up_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (up_) fonts_ = TTF_Init() == 0;
        if (up_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            engine::Log::Info(std::string("no audio, the game is silent: ") + SDL_GetError());
    }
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

std::optional<ParsedScript> ReadScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file || file.bad()) {
        std::cerr << path << ": cannot read the script: " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    ParsedScript script = ScriptParser::Parse(text.str());
    if (script.error) {
        std::cerr << path << ":" << script.error->line << ": " << script.error->reason << '\n';
        return std::nullopt;
    }
    return script;
}

bool LoadRange(engine::World& world, std::string& error) {
    const auto load = world.LoadSceneAsync(kRangeScene);
    for (int frame = 0; frame < kMaxLoadFrames && !load->isDone; ++frame) world.Step(ScenarioRunner::kFrameSeconds);
    if (load->isDone && !load->failed) return true;
    error = std::string("the scene \"") + kRangeScene + "\" cannot be loaded: " +
            (load->error.empty() ? "it did not finish" : load->error);
    return false;
}

// One run of the game in its window.
class WindowRun {
public:
    WindowRun(const WindowOptions& options, GlWindow& window, FrameRenderer& renderer)
        : options_(options), window_(window), renderer_(renderer), router_(world_.inputFeed(), ui_) {}

    int Run() {
        if (options_.seed) engine::Random::Seed(*options_.seed);
        StartSound();
        std::string error;
        if (!StartGame(world_, error) || !LoadRange(world_, error)) {
            std::cerr << "the game cannot start: " << error << '\n';
            return Finish(kCannotStart);
        }
        world_.SetRenderCallback([this] { DrawFrame(); });
        return Finish(options_.scripted() ? RunScripted() : RunPlayed());
    }

private:
    void StartSound() {
        std::string error;
        audio_ = MixerAudioBackend::Open(error);
        if (audio_)
            world_.Get<engine::AudioSystem>().SetBackend(audio_.get());
        else
            engine::Log::Info("the game is silent: " + error);
    }

    int Finish(int result) {
        if (!frameLogPath().empty()) {
            std::string error;
            if (!log_.Write(frameLogPath(), error)) std::cerr << error << '\n';
        }
        world_.Shutdown();
        world_.Get<engine::AudioSystem>().SetBackend(nullptr);
        audio_.reset();
        return result;
    }

    const std::string& frameLogPath() const { return options_.frameLogPath; }

    void DrawFrame() {
        world_.screenSize = window_.drawableSize();
        renderer_.Draw(world_.screenSize, ui_.held());
        if (captureThisFrame_) shot_ = FrameRenderer::Capture(world_.screenSize);
        window_.Present();
        log_.FirstFrameShown();
        if (options_.scripted()) DrainEvents();
    }

    // A scripted run listens only for the window being closed.
    void DrainEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) quit_ = true;
    }

    int RunPlayed() {
        FrameClock clock;
        while (!quit_) {
            const double started = Seconds();
            HandleEvents();
            world_.screenSize = window_.drawableSize();
            world_.Step(clock.Tick(started));
            if (audio_) audio_->Update();
            log_.Frame((Seconds() - started) * 1000);
            // Without vsync the loop would spin as fast as it can; a person sees no more than this.
            if (!window_.vsync()) {
                const double rest = kFrameLimitSeconds - (Seconds() - started);
                if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000));
            }
        }
        return kFine;
    }

    void HandleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (router_.Handle(event, window_.pointsToPixels(), window_.drawableSize())) {
            case InputRouter::Request::Quit: quit_ = true; break;
            case InputRouter::Request::ToggleFullscreen: window_.ToggleFullscreen(); break;
            case InputRouter::Request::None: break;
            }
        }
    }

    int RunScripted() {
        world_.screenSize = window_.drawableSize();
        if (!options_.scriptPath.empty()) {
            TimeInspectables::Register();
            const auto script = ReadScript(options_.scriptPath);
            if (!script) return kBadScript;
            ScenarioRunner runner(world_, std::cout);
            if (const auto failure = runner.Run(script->commands)) {
                std::cerr << options_.scriptPath << ":" << failure->line << ": " << failure->reason << '\n';
                return kCheckFailed;
            }
        }
        const int frames = options_.frames > 0 ? options_.frames : (options_.screenshotPath.empty() ? 0 : 1);
        for (int frame = 0; frame < frames && !quit_; ++frame) {
            captureThisFrame_ = frame == frames - 1 && !options_.screenshotPath.empty();
            const double started = Seconds();
            world_.Step(ScenarioRunner::kFrameSeconds);
            if (audio_) audio_->Update();
            log_.Frame((Seconds() - started) * 1000);
        }
        return WriteScreenshot();
    }

    int WriteScreenshot() {
        if (options_.screenshotPath.empty()) return kFine;
        std::string error;
        if (!shot_ || !shot_->Write(options_.screenshotPath, error)) {
            std::cerr << "no screenshot: " << (shot_ ? error : "the window was closed first") << '\n';
            return kCannotStart;
        }
        return kFine;
    }

    const WindowOptions& options_;
    GlWindow& window_;
    FrameRenderer& renderer_;
    engine::World world_;
    UiPointer ui_;
    InputRouter router_;
    std::unique_ptr<MixerAudioBackend> audio_;
    FrameLog log_;
    bool quit_ = false;
    bool captureThisFrame_ = false;
    std::optional<PngImage> shot_;
};

}  // namespace

int RunWindow(const WindowOptions& options) {
    const SdlSession sdl;
    if (!sdl.up()) {
        std::cerr << "the window cannot open: " << SDL_GetError() << '\n';
        return kCannotStart;
    }
    std::string error;
    const auto window = GlWindow::Open(options.window, error);
    if (!window) {
        std::cerr << "the window cannot open: " << error << '\n';
        return kCannotStart;
    }
    engine::Log::Info("drawing with OpenGL " + window->Describe());
    FrameRenderer renderer;
    if (!renderer.Build(window->dialect(), error)) {
        std::cerr << "the renderer cannot start: " << error << '\n';
        return kCannotStart;
    }
    WindowRun run(options, *window, renderer);
    return run.Run();
}
