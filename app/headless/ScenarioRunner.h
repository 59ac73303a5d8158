#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/headless/ScreenLayoutCheck.h"
#include "app/headless/ScriptCommand.h"
#include "app/headless/ScriptParser.h"
#include "app/headless/TraceCursors.h"
#include "app/headless/UiTraces.h"

namespace engine {
class World;
}  // namespace engine

// Carries out a parsed scenario script on a running world, frame by frame at a fixed step: 1/60 s
// until a `frame-rate` command sets another.
// Only `get` and `tree` print (to `output`); every other command is silent when it holds.
// The UI events that `send` and `call` give rise to are answered before the next command.
class ScenarioRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / script::kFramesPerSecond;

    // The trace searches start here: what was logged before does not match.
    ScenarioRunner(engine::World& world, std::ostream& output);

    // Runs the commands in order; the first that fails stops the run and is returned.
    std::optional<ScriptError> Run(const std::vector<ScriptCommand>& commands);

private:
    // Commands; each returns the reason it failed, empty when it held.
    std::string Execute(const script::Seed& command);
    std::string Execute(const script::Screen& command);
    std::string Execute(const script::Load& command);
    std::string Execute(const script::Unload& command);
    std::string Execute(const script::Frames& command);
    std::string Execute(const script::Wait& command);
    std::string Execute(const script::FrameRate& command);
    std::string Execute(const script::Pointer& command);
    std::string Execute(const script::Touch& command);
    std::string Execute(const script::Key& command);
    std::string Execute(const script::Pad& command);
    std::string Execute(const script::Press& command);
    std::string Execute(const script::Toggle& command);
    std::string Execute(const script::Send& command);
    std::string Execute(const script::Call& command);
    std::string Execute(const script::Tree& command);
    std::string Execute(const script::Get& command);
    std::string Execute(const script::Set& command);
    std::string Execute(const script::Expect& command);
    std::string Execute(const script::ExpectText& command);
    std::string Execute(const script::CheckLayout& command);
    std::string Execute(const script::ExpectTrace& command);
    std::string Execute(const script::ExpectNone& command);
    std::string Execute(const script::Fire& command);

    void StepFrames(int count);
    int FramesFor(double seconds) const;

    engine::World& world_;
    int framesPerSecond_ = script::kFramesPerSecond;
    float frameSeconds_ = kFrameSeconds;
    std::ostream& output_;
    TraceCursors traces_;
    UiTraces uiTraces_;
    ScreenLayoutCheck layoutCheck_;
};
