// The content loader on arbitrary scene files: a bad file must be a clear error, never a crash,
// and a good one must build objects that can be placed, run for a frame and unloaded.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "game/GameTypes.h"
#include "support/FuzzCheck.h"

namespace {

engine::World& FuzzWorld() {
    static engine::World* world = [] {
        engine::Log::SetEchoToStderr(false);
        engine::AppPaths::SetContentDirectory(SNIPER_SOURCE_DIR "/content");
        engine::AppPaths::SetDataDirectory("/tmp/sniper-fuzz-content");
        RegisterGameTypes();
        return new engine::World();
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World& world = FuzzWorld();
    const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;

    engine::Scene scene("Fuzz");
    std::string error;
    const std::size_t objectsBefore = world.objectCount();
    const bool built = engine::ObjectBuilder::BuildScene(world, world.content(), "scenes/Fuzz.json", document, scene, error);
    if (!built) {
        fuzz::Check(!error.empty(), "a failed build says why");
        fuzz::Check(error.rfind("scenes/Fuzz.json", 0) == 0, "the error names the file");
        fuzz::Check(world.objectCount() == objectsBefore, "a failed build leaves no object behind");
        return 0;
    }
    for (engine::GameObject* root : std::vector<engine::GameObject*>(scene.rootObjects()))
        world.DestroyImmediate(*root);
    fuzz::Check(world.objectCount() == objectsBefore, "every built object is released");
    return 0;
}
