#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct ComponentType;

// A behaviour attached to a game object. The world calls the lifecycle hooks in the engine's
// fixed order; a component overrides only the ones it needs.
class Component : public Object {
public:
    virtual ~Component();

    // Where it lives
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const ComponentType& type() const { return *type_; }

    // Switching the component on and off on its own
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines, owned by this component's object: they end when it is deactivated or destroyed
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    // A call after `delay` scaled seconds, as a routine.
    RoutineId Invoke(std::function<void()> call, float delay);

protected:
    Component() = default;

    // Lifecycle hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Contacts, reported once when they begin
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    std::size_t slot_ = 0;  // index in the world's update list
};

}  // namespace engine
