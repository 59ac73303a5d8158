#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// What an animator's curves move. Each property starts every frame from the pose it rested in
// before the animator first moved it; the layers' current states are blended over it, lowest
// layer first, each by its layer's weight. A property no current state animates is left alone.
class AnimatorCurves {
public:
    AnimatorCurves(const AnimatorController& controller, GameObject& owner);

    // One frame: Begin, Blend for each layer's current state, Apply.
    void Begin();
    void Blend(std::size_t layer, std::size_t state, double stateSeconds, float weight);
    void Apply();

private:
    enum class Kind { Position, Rotation, Field };
    struct Binding {
        const AnimatorController::Curve* curve = nullptr;  // the first curve of this path and property
        Kind kind = Kind::Position;
        bool resolved = false;
        bool missing = false;
        Handle<Transform> transform;
        Handle<Component> component;
        const FieldAccess<Component>* field = nullptr;
        float rest[3] = {0, 0, 0};
        float value[3] = {0, 0, 0};
        bool touched = false;
    };

    std::size_t BindingFor(const AnimatorController::Curve& curve);
    void Resolve(Binding& binding);
    void ResolveField(Binding& binding, GameObject& target);
    void Warn(const Binding& binding, const std::string& problem) const;
    void Write(Binding& binding);

    Handle<GameObject> owner_;
    std::vector<Binding> bindings_;
    // For each layer, state and curve: its binding.
    std::vector<std::vector<std::vector<std::size_t>>> curveBindings_;
    const AnimatorController& controller_;
};

}  // namespace engine
