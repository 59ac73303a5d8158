#include "game/GameStartup.h"

#include "engine/core/SceneSteps.h"
#include "game/data/ReadCSV.h"

namespace {
constexpr float kStartFrameSeconds = 1.0f / 60.0f;
}  // namespace

bool StartGame(engine::World& world, std::string& error) {
    error = engine::SceneSteps::Load(world, kMainMenuScene, kStartFrameSeconds);
    if (!error.empty()) return false;
    if (!ReadCSV::StartupError().empty()) {
        error = "configuration: " + ReadCSV::StartupError();
        return false;
    }
    return true;
}
