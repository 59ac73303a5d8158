#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class ContentLibrary;
class GameObject;
class Scene;
class Template;
class World;

// Turns object descriptions from content into objects, and copies live objects. What it builds
// is staged: inactive and outside every scene until the world places it. A description with an
// unknown component, an unknown field, a bad value or a dangling reference builds nothing and
// says where the fault is.
//
// A scene: {"objects": [ ...descriptions... ], "loadableMoreThanOnce": false (the default)}.
// An object description:
//   {"name": "Target", "tag": "Untagged", "layer": "Default", "active": true,
//    "position": [0, 0, 0], "rotation": [0, 0, 0] (Euler degrees), "scale": [1, 1, 1],
//    "components": [{"TargetConfig": {"moveSpeed": 0.2, "hitEffect": "Body/Sparks"}}],
//    "children": [ ...descriptions... ]}
// or an instance of a template, with changes:
//   {"template": "RingTarget", "name": "Target 2", "position": [3, 0, 50],
//    "overrides": {"Body:TargetConfig.isLeft": true}, "children": [ ...added... ]}
// Reference fields name an object by its path: in a scene from a root object down
// ("Targets/Target 2/Body"), in a template from below the template's root ("Body"; "" is the root),
// a template built on another one included. An override's reference is a path of the file that
// holds the override, and replaces what the template had bound there (null clears it).
class ObjectBuilder {
public:
    static bool BuildScene(World& world, ContentLibrary& library, const std::string& file,
                           const nlohmann::json& document, Scene& scene, std::string& error);
    static GameObject* BuildTemplate(World& world, const Template& source, std::string& error);
    static GameObject* Clone(World& world, const GameObject& original);
};

}  // namespace engine
