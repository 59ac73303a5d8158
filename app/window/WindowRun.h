#pragma once

#include <memory>
#include <optional>

#include "app/audio/MixerAudioBackend.h"
#include "app/headless/ScriptParser.h"
#include "app/render/PngImage.h"
#include "app/window/FrameLog.h"
#include "app/window/InputRouter.h"
#include "app/window/UiPointer.h"
#include "app/window/WindowApp.h"
#include "engine/core/World.h"

class FrameRenderer;
class GlWindow;

// One run of the game in its window: the world with its sound, started as a headless run starts
// (on the first scene, the main menu; a script loads what it needs itself), stepped by the clock
// for a player or at the fixed step for a script, drawn and shown every frame.
class WindowRun {
public:
    WindowRun(const WindowOptions& options, GlWindow& window, FrameRenderer& renderer);

    // Until the window is closed or the scripted run ends; the exit code of RunWindow.
    int Run();

private:
    // Frames
    int RunPlayed();
    int RunScripted();
    void HandleEvents();
    void DrainEvents();
    void DrawFrame();
    // Start and end
    void StartSound();
    int Finish(int result);
    int WriteScreenshot();

    const WindowOptions& options_;
    std::optional<ParsedScript> script_;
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
