#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

class StateBehaviour;

// Runs a state machine for its object: one current state per layer with its normalised time,
// transitions on parameters or exit time, events that call named operations of the object's
// components, state-enter behaviours and keyframed curves. Evaluated once a frame after the
// routines, by the frame time times `speed`.
//
// Each evaluation, layer by layer: the default state's behaviours run on the first one; then the
// first transition that holds is taken (transitions are checked in order, before the frame's
// time is added; instantaneous; an "Any" transition never leads into the state already current;
// a trigger is used up by the transition it lets through); then the current state's time grows
// and the events it passes run (an event at the time a state is entered at runs too; a looping
// state runs its events on every loop). Normalised time is not wrapped: a looping state reads
// 2.5 halfway through its third loop, and a state that does not loop and has no way out holds
// its last pose while its normalised time keeps growing. Exit times compare against that
// unwrapped time. Last, the curves of every layer's current state with a weight above 0 are
// applied (see AnimatorCurves).
class Animator : public Component {
public:
    static constexpr std::string_view kTypeName = "Animator";
    static void Describe(FieldSet<Animator>& fields);

    // Parameters (an unknown name logs a warning and does nothing)
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Layers and states
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    const std::string& GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return GetCurrentStateName(layer) == state; }
    float GetNormalizedTime(int layer = 0) const;  // grows past 1 for a state that has played through
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    int layerCount() const;

    // Called by the animation system once a frame, with the frame time already times `speed`.
    void Evaluate(float deltaTime);

    AnimatorControllerRef controller;
    float speed = 1;

protected:
    // Enabling starts the state machine afresh from its defaults, as the engine the game was
    // written for does when it does not keep the state across a disable.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Impl;
    // The running state machine, made again whenever `controller` changes; none without a controller.
    std::shared_ptr<Impl> Runtime() const;

    mutable std::shared_ptr<Impl> impl_;
};

// A hook on a state: told when the animator enters that state. Content types, registered like
// components: StateBehaviourRegistry::Register<T>() with kTypeName and Describe(FieldSet<T>&).
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, int layer) = 0;
};

}  // namespace engine
