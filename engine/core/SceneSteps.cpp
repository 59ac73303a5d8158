/*
 * Steps the world until a scene operation reports done or the frame limit is reached, then turns
 * the outcome into a message, empty on success.
 */
#include "engine/core/SceneSteps.h"

#include "engine/core/World.h"

namespace engine {

std::string SceneSteps::Await(World& world, const SceneOperation& operation, std::string_view verb,
                              float frameSeconds) {
    // An operation that is already done costs no frame.
    for (int frame = 0; frame < kMaxFrames && !operation.isDone; ++frame) world.Step(frameSeconds);
    const std::string scene = "scene \"" + operation.sceneName + "\"";
    if (!operation.isDone)
        return "the " + std::string(verb) + " of " + scene + " did not finish in " + std::to_string(kMaxFrames) +
               " frames";
    if (operation.failed) return "cannot " + std::string(verb) + " " + scene + ": " + operation.error;
    return {};
}

std::string SceneSteps::Load(World& world, const std::string& scene, float frameSeconds) {
    // The temporary shared_ptr lives until Await returns, which keeps the operation it refers to
    // valid.
    return Await(world, *world.LoadSceneAsync(scene), "load", frameSeconds);
}

}  // namespace engine
