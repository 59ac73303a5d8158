#pragma once

// Template members of GameObject; included at the end of GameObject.h.

#include "engine/core/Transform.h"

namespace engine {

template <class T>
const ComponentType& TypeOf();

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_) return found;
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) found.push_back(match);
    for (const Transform* child : transform_->children()) child->gameObject().CollectInChildren(found, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_->children())
        if (T* found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject().template GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
