#include "game/GameStartup.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/SceneSteps.h"
#include "engine/core/World.h"
#include "game/data/ReadCSV.h"

namespace {
constexpr float kStartFrameSeconds = 1.0f / 60.0f;
}  // namespace

bool StartGame(engine::World& world, std::string& error) {
    // Every scene names tags and layers: without the project's list the first scene would fail.
    if (const std::string& project = world.content().ProjectError(); !project.empty()) {
        error = project;
        return false;
    }
    error = engine::SceneSteps::Load(world, kMainMenuScene, kStartFrameSeconds);
    if (!error.empty()) return false;
    if (!ReadCSV::StartupError().empty()) {
        error = "configuration: " + ReadCSV::StartupError();
        return false;
    }
    return true;
}
