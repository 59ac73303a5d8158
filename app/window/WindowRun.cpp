/*
 * Runs the game in an open window, either played or scripted. Both ways step the world, which
 * draws through DrawFrame, the callback set once the game has started. A played run takes its step
 * from the clock and sends events through the router; a scripted one uses a fixed step and heeds
 * only the closing of the window. Past the reading of the script, every way out goes through
 * Finish, which writes the frame log and takes the game and its sound down in order.
 */
#include "app/window/WindowRun.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "app/headless/PadRouter.h"
#include "app/headless/ScenarioRunner.h"
#include "app/headless/ScriptFile.h"
#include "app/headless/ScriptParser.h"
#include "app/headless/NetworkInspectables.h"
#include "app/headless/TimeInspectables.h"
#include "app/render/FrameRenderer.h"
#include "app/window/FrameClock.h"
#include "app/window/GlWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/GameStartup.h"
#include "sdk/ads/AdsInspectables.h"
#include "uifw/focus/KeyboardFocus.h"

namespace {

// The steady clock never jumps when the system time is set, so differences between two readings
// can be trusted as durations; a single reading means nothing.
double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

WindowRun::WindowRun(const WindowOptions& options, GlWindow& window, FrameRenderer& renderer)
    : options_(options), window_(window), renderer_(renderer), router_(world_.inputFeed(), ui_, world_.Get<PadRouter>()) {}

int WindowRun::Run() {
    // A script that cannot be read or parsed stops the run before the game starts.
    if (!options_.scriptPath.empty()) {
        script_ = ScriptFile::Read(options_.scriptPath, std::cerr);
        if (!script_) return kExitBadScript;
    }
    // Seeding comes before StartGame so that random draws made during the start repeat as well.
    if (options_.seed) engine::Random::Seed(*options_.seed);
    StartSound();
    std::string error;
    if (!StartGame(world_, error)) {
        std::cerr << "the game cannot start: " << error << '\n';
        return Finish(kExitCannotStart);
    }
    world_.SetRenderCallback([this] { DrawFrame(); });
    return Finish(options_.scripted() ? RunScripted() : RunPlayed());
}

void WindowRun::StartSound() {
    std::string error;
    audio_ = MixerAudioBackend::Open(error);
    if (audio_)
        world_.Get<engine::AudioSystem>().SetBackend(audio_.get());
    else
        engine::Log::Info("the game is silent: " + error);
}

// The log is written while the game is still loaded, so its memory figure includes the game. The
// backend is detached before audio_ is freed, since the audio system was given only a raw pointer.
// A log that cannot be written is reported but leaves the exit code as it was.
int WindowRun::Finish(int result) {
    if (!options_.frameLogPath.empty()) {
        std::string error;
        if (!log_.Write(options_.frameLogPath, error)) std::cerr << error << '\n';
    }
    world_.Shutdown();
    world_.Get<engine::AudioSystem>().SetBackend(nullptr);
    audio_.reset();
    return result;
}

void WindowRun::DrawFrame() {
    world_.screenSize = window_.drawableSize();
    renderer_.Draw(world_.screenSize, ui_.held(), world_.Get<uifw::KeyboardFocus>().shown());
    // The picture is read before Present, because the back buffer's content is undefined after a
    // swap.
    if (captureThisFrame_) shot_ = FrameRenderer::Capture(world_.screenSize);
    window_.Present();
    log_.FirstFrameShown();
    if (options_.scripted()) DrainEvents();
}

// A scripted run listens only for the window being closed.
void WindowRun::DrainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) quit_ = true;
}

int WindowRun::RunPlayed() {
    FrameClock clock;
    while (!quit_) {
        const double started = Seconds();
        HandleEvents();
        // Read again after the events, as they may have resized the window or toggled full screen.
        world_.screenSize = window_.drawableSize();
        world_.Step(clock.Tick(started));
        if (audio_) audio_->Update();
        // Taken before the sleep below, so the logged time is the work of the frame and not the
        // waiting.
        log_.Frame((Seconds() - started) * 1000);
        // Where the driver does not wait for the display (a virtual one), the loop would
        // spin as fast as it can: nobody sees more frames than the display shows.
        if (window_.vsyncAsked()) {
            // At 60 Hz a frame has about 16.7 ms; after 5 ms of work some 11.7 are left, cut to a
            // sleep of 11. A rest of a millisecond or less is not slept.
            const double rest = 1.0 / window_.refreshRate() - (Seconds() - started);
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
        }
    }
    return kExitFine;
}

void WindowRun::HandleEvents() {
    router_.HoldWhileAdShows();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (router_.Handle(event, window_.pointsToPixels(), window_.drawableSize())) {
        case InputRouter::Request::Quit: quit_ = true; break;
        case InputRouter::Request::ToggleFullscreen: window_.ToggleFullscreen(); break;
        case InputRouter::Request::None: break;
        }
    }
}

int WindowRun::RunScripted() {
    world_.screenSize = window_.drawableSize();
    if (script_) {
        TimeInspectables::Register();
        NetworkInspectables::Register();
        sdk::ads::AdsInspectables::Register();
        ScenarioRunner runner(world_, std::cout);
        // A failed script ends the run here, so no further frames are run and no screenshot is
        // written.
        if (const auto failure = runner.Run(script_->commands)) {
            ScriptFile::Report(std::cerr, options_.scriptPath, *failure);
            return kExitCheckFailed;
        }
    }
    // A screenshot asked for without a frame count still needs one frame to capture; with neither,
    // the run ends after the script.
    const int frames = options_.frames > 0 ? options_.frames : (options_.screenshotPath.empty() ? 0 : 1);
    for (int frame = 0; frame < frames && !quit_; ++frame) {
        // Only the last frame is captured: with three frames, that is index 2.
        captureThisFrame_ = frame == frames - 1 && !options_.screenshotPath.empty();
        const double started = Seconds();
        world_.Step(ScenarioRunner::kFrameSeconds);
        if (audio_) audio_->Update();
        log_.Frame((Seconds() - started) * 1000);
    }
    return WriteScreenshot();
}

int WindowRun::WriteScreenshot() {
    if (options_.screenshotPath.empty()) return kExitFine;
    std::string error;
    // The shot is empty when the window was closed before the last frame; that counts as a
    // failure, like a file that cannot be written.
    if (!shot_ || !shot_->Write(options_.screenshotPath, error)) {
        std::cerr << "no screenshot: " << (shot_ ? error : "the window was closed first") << '\n';
        return kExitCannotStart;
    }
    return kExitFine;
}
