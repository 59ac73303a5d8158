#include "game/GameStartup.h"

#include "engine/core/World.h"
#include "game/data/ReadCSV.h"

namespace {
// Loading takes a frame or two; a menu that has not come up by then never will.
constexpr int kMaxStartFrames = 600;
constexpr float kStartFrameSeconds = 1.0f / 60.0f;
}  // namespace

bool StartGame(engine::World& world, std::string& error) {
    const auto load = world.LoadSceneAsync(kMainMenuScene);
    for (int frame = 0; frame < kMaxStartFrames && !load->isDone; ++frame) world.Step(kStartFrameSeconds);
    if (!load->isDone || load->failed) {
        error = "the main menu could not be loaded: " + (load->error.empty() ? "it did not finish" : load->error);
        return false;
    }
    if (!ReadCSV::StartupError().empty()) {
        error = "configuration: " + ReadCSV::StartupError();
        return false;
    }
    return true;
}
