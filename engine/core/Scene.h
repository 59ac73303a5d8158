#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects in hierarchy order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isLoaded() const { return activated_ && !unloading_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    // Whether its file lets it be loaded while a copy of it is loaded ("loadableMoreThanOnce").
    bool loadableMoreThanOnce() const { return loadableMoreThanOnce_; }

private:
    friend class World;
    friend class ObjectBuilder;
    friend class SceneBuild;
    friend class GameObject;
    friend class Transform;

    std::string name_;
    std::vector<GameObject*> roots_;
    bool activated_ = false;
    bool unloading_ = false;
    bool loadableMoreThanOnce_ = false;
};

}  // namespace engine
