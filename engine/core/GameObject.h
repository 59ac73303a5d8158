#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Scene;
class Transform;
class World;
struct ComponentType;

// A named node of a scene: a transform, components, a tag and a layer.
class GameObject : public Object {
public:
    ~GameObject();

    // Identity
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    const std::string& layer() const { return layer_; }
    void SetLayer(std::string layer) { layer_ = std::move(layer); }

    // Activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Place
    Transform& transform() const { return *transform_; }
    Scene* scene() const;
    std::string Path() const;  // scene name, then the names from the scene root down, joined by "/"

    // Components. AddComponent gives none when the new component's Awake or OnEnable destroyed it
    // or this object.
    template <class T>
    T* AddComponent();
    Component* AddComponent(const ComponentType& type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(const ComponentType& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Making one: a new empty object in the active scene, active at once.
    static GameObject* Create(std::string name);

    // Look-ups over the loaded scenes, active objects only, in load order then hierarchy order.
    // Find takes a name or a path of names joined by "/" from a scene root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class ObjectBuilder;
    friend class SceneBuild;
    friend class Transform;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    std::string layer_ = "Default";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;  // set for roots and inherited by descendants through the parent
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
#include "engine/content/ComponentType.h"
