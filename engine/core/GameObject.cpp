/*
 * Keeps an object's name, components and own active flag, and finds objects across the loaded
 * scenes. SetActive changes only the object's own flag, then asks the world to refresh what
 * follows from it. The look-ups walk each loaded scene's roots in order and test
 * activeInHierarchy, so an inactive object hides itself and everything below it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Runs before components_ is destroyed, so handles to this object already read as absent while its
// components are being torn down.
GameObject::~GameObject() { MarkDead(); }

Scene* GameObject::scene() const {
    // Only a root's scene_ is read, so reparenting a subtree needs no update of its descendants.
    const GameObject* root = &transform_->root().gameObject();
    return root->scene_;
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Built from the object upwards, each ancestor put in front: "Body" becomes "Targets/Body",
    // and the scene name is added last, as in "Level/Targets/Body".
    for (const Transform* t = transform_->parent(); t; t = t->parent()) path = t->gameObject().name_ + "/" + path;
    if (const Scene* owner = scene()) path = owner->name() + "/" + path;
    return path;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (World::HasCurrent()) World::Current().RefreshActivation(*this);
}

Component* GameObject::AddComponent(const ComponentType& type) { return World::Current().AddComponent(*this, type); }

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->gameObject_ = this;
    component->type_ = &type;
    // The first component attached must be a Transform: the cast is unchecked, and transform(),
    // scene() and Path() all dereference the result.
    if (!transform_) transform_ = static_cast<Transform*>(component.get());
    components_.push_back(std::move(component));
    return components_.back().get();
}

Component* GameObject::GetComponent(const ComponentType& type) const {
    // Types match by descriptor address, so only the exact type is found. A component marked
    // destroyed may still be in the list and is passed over.
    for (const auto& component : components_)
        if (&component->type() == &type && !component->destroyed_) return component.get();
    return nullptr;
}

GameObject* GameObject::Create(std::string name) { return World::Current().Create(std::move(name), nullptr); }

namespace {

GameObject* FindInTree(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (Transform* child : object.transform().children())
        if (GameObject* found = FindInTree(child->gameObject(), name)) return found;
    return nullptr;
}

template <class Visit>
void VisitActive(GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (Transform* child : object.transform().children()) VisitActive(child->gameObject(), visit);
}

template <class Visit>
void VisitLoadedScenes(Visit visit) {
    for (const auto& scene : World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->rootObjects()) VisitActive(*root, visit);
    }
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // A path is cut at its first slash: "Targets/Target 2/Body" needs a root named "Targets", and
    // "Target 2/Body" is then looked up below it. If that fails, the search goes on, since another
    // root may have the same name.
    const std::size_t slash = nameOrPath.find('/');
    for (const auto& scene : World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->rootObjects()) {
            if (slash == std::string_view::npos) {
                if (GameObject* found = FindInTree(*root, nameOrPath)) return found;
                continue;
            }
            if (!root->activeInHierarchy() || root->name() != nameOrPath.substr(0, slash)) continue;
            Transform* below = root->transform().Find(nameOrPath.substr(slash + 1));
            if (below && below->gameObject().activeInHierarchy()) return &below->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitLoadedScenes([&](GameObject& object) {
        // The walk does not stop at a match, so the test on found keeps the first one in order.
        if (!found && object.CompareTag(tag)) found = &object;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitLoadedScenes([&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
    });
    return found;
}

}  // namespace engine
