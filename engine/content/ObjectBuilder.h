#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class ContentLibrary;
class GameObject;
class Scene;
class Template;
class World;

// Turns object descriptions from content into objects, and copies live objects. What it builds
// is staged: inactive and outside every scene until the world places it. A description with an
// unknown component, an unknown field, a bad value, a dangling reference or more objects than
// kMaxObjectsPerBuild builds nothing and says where the fault is.
//
// A scene: {"objects": [ ...descriptions... ], "loadableMoreThanOnce": false (the default)}.
// An object description:
//   {"name": "Target", "tag": "Untagged", "layer": "Default", "active": true,
//    "position": [0, 0, 0], "rotation": [0, 0, 0] (Euler degrees), "scale": [1, 1, 1],
//    "components": [{"TargetConfig": {"moveSpeed": 0.2, "hitEffect": "Body/Sparks"}}],
//    "children": [ ...descriptions... ]}
// or an instance of a template, with changes:
//   {"template": "RingTarget", "name": "Target 2", "position": [3, 0, 50],
//    "overrides": {"Body:TargetConfig.isLeft": true}, "children": [ ...added... ],
//    "components": [ ...added to its root... ], "childrenAt": {"Body": [ ...added under Body... ]}}
// Reference fields name an object by its path: in a scene from a root object down
// ("Targets/Target 2/Body"), in a template from below the template's root ("Body"; "" is the root),
// a template built on another one included. An override's reference is a path of the file that
// holds the override, and replaces what the template had bound there (null clears it).
class ObjectBuilder {
public:
    // The most objects one scene, or one copy of a template (a popup), builds, templates within
    // templates counted. The largest shipped scene has a few hundred; past this, templates that
    // each instance the next more than once have multiplied out of hand.
    static constexpr std::size_t kMaxObjectsPerBuild = 10000;

    static bool BuildScene(World& world, ContentLibrary& library, const std::string& file,
                           const nlohmann::json& document, Scene& scene, std::string& error);
    static GameObject* BuildTemplate(World& world, const Template& source, std::string& error);
    static GameObject* Clone(World& world, const GameObject& original);
};

// A scene built a few root objects at a time, so that a large scene's load spreads over frames.
// What it has built stays staged; unless Finish hands it to the scene, it goes with the build.
// References are bound once every root is built, since any root may name any other.
class SceneBuild {
public:
    // None, with the reason, when the document is no scene.
    static std::unique_ptr<SceneBuild> Start(World& world, ContentLibrary& library, const std::string& file,
                                             nlohmann::json document, std::string& error);
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // Building: up to `count` more roots; false, with the file and place, when one does not build.
    bool BuildRoots(std::size_t count, std::string& error);
    bool allBuilt() const;
    float fraction() const;  // of the roots built, 0 to 1
    // Binds the references and hands the roots to `scene`; false, with the reason, when a
    // reference dangles (then nothing is kept).
    bool Finish(Scene& scene, std::string& error);

private:
    struct State;
    explicit SceneBuild(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
