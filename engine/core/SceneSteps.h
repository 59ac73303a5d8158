#pragma once

#include <string>
#include <string_view>

namespace engine {

class World;
struct SceneOperation;

// Driving a scene load or unload to its end by stepping the world, for the front ends and the
// tests that have no frame loop of their own while they wait.
class SceneSteps {
public:
    // An unload finishes in a frame and a load in a few (its scene is built a few roots a frame);
    // one that has not after this many never will.
    static constexpr int kMaxFrames = 600;

    // Steps frames of `frameSeconds` until the operation is done, at most kMaxFrames. Returns why it
    // failed ("cannot load scene \"X\": ..." or "the load of scene \"X\" did not finish in 600
    // frames"), empty when it is done. `verb` names the operation: "load" or "unload".
    static std::string Await(World& world, const SceneOperation& operation, std::string_view verb,
                             float frameSeconds);

    // Starts loading the scene and awaits it as above.
    static std::string Load(World& world, const std::string& scene, float frameSeconds);
};

}  // namespace engine
