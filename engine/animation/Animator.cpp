/*
 * Runs each animator's state machine on a runtime built from its controller asset. Build turns the
 * names in transitions and conditions into indices, and the parameter setters store floats that
 * ReadyTransition tests at the next evaluation. Evaluate takes the layers in order through Step,
 * which runs pending enter behaviours, takes at most one transition and advances time with its
 * events; the curves follow once the layers are done. Behaviours and events can call back into the
 * animator, so a shared pointer keeps the runtime alive, StillRunning notices that it was
 * replaced, and a layer's entry count shows a change of state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorCurves.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/content/ComponentType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

using Controller = AnimatorController;

// Frame times are floats; a normalised time this close to an exit or event time has reached it.
constexpr double kReachTolerance = 1e-5;

std::string Who(const Animator& animator) { return "animator on \"" + animator.gameObject().Path() + "\""; }

// Gives the same words that ReadParameter accepts in a controller document, so a warning matches
// what its author wrote.
const char* TypeName(Controller::Parameter::Type type) {
    switch (type) {
        case Controller::Parameter::Type::Bool: return "bool";
        case Controller::Parameter::Type::Float: return "float";
        case Controller::Parameter::Type::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

struct Animator::Impl {
    struct Condition {
        // Indexes both the controller's parameters and the runtime values, which Build fills in
        // the same order.
        std::size_t parameter;
        Controller::Condition::Mode mode;
        // Read for Greater and Less; the other two modes ignore it.
        float threshold;
    };
    struct Transition {
        std::size_t from;  // kAny for every state
        std::size_t to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        // In normalised time, so 0.5 is halfway through the state whatever its length; unused
        // unless hasExitTime is set.
        float exitTime;
    };
    // The same value FindState returns for a missing name, so an unresolved "from" would act as a
    // wildcard. Build relies on ReadTransition having refused unknown names.
    static constexpr std::size_t kAny = SIZE_MAX;
    struct Layer {
        std::size_t state = 0;
        double seconds = 0;        // into the current state, by its speed
        bool enterPending = true;  // the default state's behaviours wait for the first evaluation
        bool fromEntry = true;     // the next advance includes the time it starts from
        unsigned entries = 0;      // states entered so far, to notice a change made by a callback
        // Scales the layer's curves alone: a layer with weight 0 still takes transitions and sends
        // events.
        float weight = 1;
        std::vector<Transition> transitions;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // for each state
    };

    static std::shared_ptr<Impl> Build(const Controller* controller, GameObject& owner);

    // Parameters; Slot warns and gives nothing when there is no such parameter of that type.
    std::size_t FindParameter(std::string_view name) const;
    float* Slot(const Animator& owner, std::string_view name, Controller::Parameter::Type type);

    // States
    const Controller::State& StateOf(std::size_t layer) const {
        return controller->layers[layer].states[layers[layer].state];
    }
    // The division needs a length above 0, which ReadState enforces. With a length of 2, 5 seconds
    // read as 2.5.
    double NormalizedTime(std::size_t layer) const { return layers[layer].seconds / StateOf(layer).length; }
    std::size_t FindState(std::size_t layer, std::string_view name) const;

    // Evaluation. Each call that runs content code returns false when the animator was destroyed
    // or restarted by it, and the evaluation stops there.
    bool StillRunning(const Handle<Animator>& self) const { return self && self->impl_.get() == this; }
    // Does one layer's share of an evaluation.
    bool Step(Animator& owner, std::size_t layer, float deltaTime);
    bool Enter(Animator& owner, std::size_t layer, std::size_t state, float normalizedTime);
    bool RunEnterBehaviours(Animator& owner, std::size_t layer);
    const Transition* ReadyTransition(std::size_t layer) const;
    bool Holds(const Condition& condition) const;
    void UseTriggers(const Transition& transition);
    bool Advance(Animator& owner, std::size_t layer, float deltaTime);
    bool RunEvents(Animator& owner, std::size_t layer, double from, double to, bool includeFrom);
    bool SendEvent(Animator& owner, const std::string& function);
    void ApplyCurves();

    const Controller* controller = nullptr;
    std::vector<float> parameters;  // bools and triggers as 0 or 1
    std::vector<Layer> layers;
    // Stays null in a runtime built without a controller; Runtime never hands such a runtime out,
    // so ApplyCurves can use it unchecked.
    std::unique_ptr<AnimatorCurves> curves;
    std::vector<std::string> unanswered;  // event functions no component has, warned about once
};

// ---- Building -------------------------------------------------------------------------------

std::shared_ptr<Animator::Impl> Animator::Impl::Build(const Controller* controller, GameObject& owner) {
    auto impl = std::make_shared<Impl>();
    // Set before anything is resolved, because FindState and FindParameter search through it.
    impl->controller = controller;
    // A runtime without a controller is still returned, so that Runtime can remember that there is
    // none instead of building again at each call.
    if (!controller) return impl;
    for (const auto& parameter : controller->parameters) impl->parameters.push_back(parameter.defaultValue);
    const std::string file = Controller::FileOf(controller->name);
    LoadContext context(World::Current().content(), file);
    for (std::size_t l = 0; l < controller->layers.size(); ++l) {
        const Controller::Layer& source = controller->layers[l];
        Layer& layer = impl->layers.emplace_back();
        layer.weight = source.weight;
        layer.state = impl->FindState(l, source.defaultState);
        for (const auto& transition : source.transitions) {
            Transition& resolved = layer.transitions.emplace_back();
            // "Any" is tested before the lookup, as no state can carry that name.
            resolved.from = transition.from == "Any" ? kAny : impl->FindState(l, transition.from);
            resolved.to = impl->FindState(l, transition.to);
            resolved.hasExitTime = transition.hasExitTime;
            resolved.exitTime = transition.exitTime;
            for (const auto& condition : transition.conditions)
                resolved.conditions.push_back(
                    {impl->FindParameter(condition.parameter), condition.mode, condition.threshold});
        }
        for (const auto& state : source.states) {
            // Added even for a state without behaviours, so that the index here stays equal to the
            // state's index.
            auto& behaviours = layer.behaviours.emplace_back();
            for (const auto& description : state.behaviours) {
                std::string error;
                // Each runtime gets its own instances, so whatever a behaviour stores is not
                // shared between animators. A failure costs that one behaviour and the rest of the
                // layer still works.
                if (auto made = StateBehaviourRegistry::Create(description, context, error))
                    behaviours.push_back(std::move(made));
                else
                    Log::Error(file + ": state \"" + state.name + "\": " + error + "; the behaviour is left out");
            }
        }
    }
    impl->curves = std::make_unique<AnimatorCurves>(*controller, owner);
    return impl;
}

// Compares the controller the runtime was built from with the one now referenced, so assigning
// another takes effect at the next call of any method that comes through here. The new runtime
// starts from default parameters and states. Callers hold the returned pointer while they work,
// since code they run may replace impl_.
std::shared_ptr<Animator::Impl> Animator::Runtime() const {
    if (!impl_ || impl_->controller != controller.Get()) impl_ = Impl::Build(controller.Get(), gameObject());
    return impl_->controller ? impl_ : nullptr;
}

void Animator::Describe(FieldSet<Animator>& fields) {
    fields.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

void Animator::OnEnable() {
    impl_ = Impl::Build(controller.Get(), gameObject());
    World::Current().Get<AnimationSystem>().Register(*this);
}

// Leaves impl_ in place, so state and parameters can still be read while disabled. An evaluation
// already under way also carries on, because StillRunning looks for a replaced runtime and not for
// a disabled animator.
void Animator::OnDisable() { World::Current().Get<AnimationSystem>().Unregister(*this); }

// ---- Parameters -----------------------------------------------------------------------------

std::size_t Animator::Impl::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < controller->parameters.size(); ++i)
        if (controller->parameters[i].name == name) return i;
    return SIZE_MAX;
}

// The returned pointer leads into the parameters vector, which does not change size after Build,
// so it holds for as long as the caller keeps the runtime.
float* Animator::Impl::Slot(const Animator& owner, std::string_view name, Controller::Parameter::Type type) {
    const std::size_t index = FindParameter(name);
    if (index == SIZE_MAX) {
        Log::Warning(Who(owner) + ": no parameter \"" + std::string(name) + "\" in " + controller->name);
        return nullptr;
    }
    // Types must match exactly: SetBool on a trigger is refused, although both are stored as 0 or
    // 1.
    if (controller->parameters[index].type != type) {
        Log::Warning(Who(owner) + ": parameter \"" + std::string(name) + "\" is a " +
                     TypeName(controller->parameters[index].type) + ", not a " + TypeName(type));
        return nullptr;
    }
    return &parameters[index];
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto runtime = Runtime();
    if (!runtime) Log::Warning(Who(*this) + ": no controller, so no parameter \"" + std::string(name) + "\"");
    else if (float* slot = runtime->Slot(*this, name, Controller::Parameter::Type::Bool)) *slot = value ? 1.0f : 0.0f;
}

// Without a controller this answers false and logs nothing, unlike the setters; a wrong name or
// type still warns through Slot.
bool Animator::GetBool(std::string_view name) const {
    const auto runtime = Runtime();
    if (!runtime) return false;
    const float* slot = runtime->Slot(*this, name, Controller::Parameter::Type::Bool);
    return slot && *slot != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto runtime = Runtime();
    if (!runtime) Log::Warning(Who(*this) + ": no controller, so no parameter \"" + std::string(name) + "\"");
    else if (float* slot = runtime->Slot(*this, name, Controller::Parameter::Type::Float)) *slot = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto runtime = Runtime();
    if (!runtime) return 0;
    const float* slot = runtime->Slot(*this, name, Controller::Parameter::Type::Float);
    return slot ? *slot : 0;
}

// The value stays 1 until a transition that tests it with If is taken or ResetTrigger clears it,
// so a trigger set between two evaluations is not lost.
void Animator::SetTrigger(std::string_view name) {
    const auto runtime = Runtime();
    if (!runtime) Log::Warning(Who(*this) + ": no controller, so no parameter \"" + std::string(name) + "\"");
    else if (float* slot = runtime->Slot(*this, name, Controller::Parameter::Type::Trigger)) *slot = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    const auto runtime = Runtime();
    if (!runtime) Log::Warning(Who(*this) + ": no controller, so no parameter \"" + std::string(name) + "\"");
    else if (float* slot = runtime->Slot(*this, name, Controller::Parameter::Type::Trigger)) *slot = 0;
}

// ---- Layers and states ----------------------------------------------------------------------

std::size_t Animator::Impl::FindState(std::size_t layer, std::string_view name) const {
    const auto& states = controller->layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return i;
    return SIZE_MAX;
}

// Enters the state at once, outside the frame's pass, even if it is already current: its time is
// set anew and its enter behaviours run before this returns. No transition is consulted and no
// trigger is used up.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const auto runtime = Runtime();
    if (!runtime || layer < 0 || static_cast<std::size_t>(layer) >= runtime->layers.size()) {
        Log::Warning(Who(*this) + ": cannot play \"" + std::string(state) + "\": no layer " + std::to_string(layer));
        return;
    }
    const auto l = static_cast<std::size_t>(layer);
    const std::size_t index = runtime->FindState(l, state);
    if (index == SIZE_MAX) {
        Log::Warning(Who(*this) + ": cannot play \"" + std::string(state) + "\": no such state in layer " +
                     std::to_string(layer));
        return;
    }
    // The result can be dropped, as nothing here touches the animator afterwards.
    runtime->Enter(*this, l, index, normalizedTime);
}

// The reference points into the controller asset, or to a static empty string when there is no
// such layer, and not into the runtime, so it outlasts a restart of the state machine.
const std::string& Animator::GetCurrentStateName(int layer) const {
    static const std::string none;
    const auto runtime = Runtime();
    if (!runtime || layer < 0 || static_cast<std::size_t>(layer) >= runtime->layers.size()) return none;
    return runtime->StateOf(static_cast<std::size_t>(layer)).name;
}

float Animator::GetNormalizedTime(int layer) const {
    const auto runtime = Runtime();
    if (!runtime || layer < 0 || static_cast<std::size_t>(layer) >= runtime->layers.size()) return 0;
    return static_cast<float>(runtime->NormalizedTime(static_cast<std::size_t>(layer)));
}

void Animator::SetLayerWeight(int layer, float weight) {
    const auto runtime = Runtime();
    if (!runtime || layer < 0 || static_cast<std::size_t>(layer) >= runtime->layers.size()) {
        Log::Warning(Who(*this) + ": no layer " + std::to_string(layer) + " to weigh");
        return;
    }
    // Stored as given, with no clamping; ApplyCurves skips values of 0 or below.
    runtime->layers[static_cast<std::size_t>(layer)].weight = weight;
}

float Animator::GetLayerWeight(int layer) const {
    const auto runtime = Runtime();
    if (!runtime || layer < 0 || static_cast<std::size_t>(layer) >= runtime->layers.size()) return 0;
    return runtime->layers[static_cast<std::size_t>(layer)].weight;
}

int Animator::layerCount() const {
    const auto runtime = Runtime();
    return runtime ? static_cast<int>(runtime->layers.size()) : 0;
}

// ---- Evaluation -----------------------------------------------------------------------------

void Animator::Evaluate(float deltaTime) {
    const std::shared_ptr<Impl> runtime = Runtime();  // kept while behaviours and events run
    if (!runtime) return;
    // A false from Step means this runtime is no longer the animator's, so the remaining layers
    // and the curves are left alone.
    for (std::size_t layer = 0; layer < runtime->layers.size(); ++layer)
        if (!runtime->Step(*this, layer, deltaTime)) return;
    runtime->ApplyCurves();
}

bool Animator::Impl::Step(Animator& owner, std::size_t layer, float deltaTime) {
    // Cleared before the behaviours run, so a Play from inside one does not make them run a second
    // time. A Play before the first evaluation clears it too, and the default state's behaviours
    // then never run.
    if (layers[layer].enterPending) {
        layers[layer].enterPending = false;
        if (!RunEnterBehaviours(owner, layer)) return false;
    }
    if (const Transition* transition = ReadyTransition(layer)) {
        // Triggers are cleared before the new state's behaviours run, so a trigger that a
        // behaviour sets again survives for the next evaluation.
        UseTriggers(*transition);
        // The new state starts at 0 whatever the old one had passed beyond its exit time, and then
        // receives the whole frame time below.
        if (!Enter(owner, layer, transition->to, 0)) return false;
    }
    return Advance(owner, layer, deltaTime);
}

// The one way into a state after Build, shared by Play and transitions. All of the layer's fields
// are updated before any behaviour runs, so a behaviour that queries the animator sees the new
// state.
bool Animator::Impl::Enter(Animator& owner, std::size_t layer, std::size_t state, float normalizedTime) {
    Layer& current = layers[layer];
    current.state = state;
    // Time is kept in seconds: a normalised 0.25 in a state of length 2 becomes 0.5.
    current.seconds = static_cast<double>(normalizedTime) * StateOf(layer).length;
    current.enterPending = false;
    current.fromEntry = true;
    // Counts a re-entry of the same state as well, which comparing state indices would miss.
    ++current.entries;
    return RunEnterBehaviours(owner, layer);
}

bool Animator::Impl::RunEnterBehaviours(Animator& owner, std::size_t layer) {
    const Handle<Animator> self(&owner);
    const Layer& current = layers[layer];
    // Taken before the loop. If a behaviour calls Play on this layer, the nested Enter raises the
    // count and runs its own behaviours first, and the loop here then stops.
    const unsigned entries = current.entries;
    const auto& behaviours = current.behaviours[current.state];
    for (const auto& behaviour : behaviours) {
        behaviour->OnStateEnter(owner, static_cast<int>(layer));
        // Checked before the layer is read again, since the owner may be gone or hold another
        // runtime.
        if (!StillRunning(self)) return false;
        if (current.entries != entries) break;  // it moved the layer on: that state's behaviours have run
    }
    return true;
}

// Returns the first match in document order, or null. A transition without conditions or exit time
// matches as soon as its source state is current, because all_of is true for an empty list.
const Animator::Impl::Transition* Animator::Impl::ReadyTransition(std::size_t layer) const {
    const Layer& current = layers[layer];
    for (const Transition& transition : current.transitions) {
        // An ordinary transition is skipped unless its source is current; an "Any" transition is
        // skipped when its target is.
        if (transition.from == kAny ? transition.to == current.state : transition.from != current.state) continue;
        // With an exit time of 0.9, a normalised time of 0.899995 already passes, as adding the
        // tolerance gives 0.900005. An "Any" transition is measured against the current state's
        // time.
        if (transition.hasExitTime && NormalizedTime(layer) + kReachTolerance < transition.exitTime) continue;
        if (std::all_of(transition.conditions.begin(), transition.conditions.end(),
                        [this](const Condition& c) { return Holds(c); }))
            return &transition;
    }
    return nullptr;
}

// Greater and Less are strict: with a threshold of 0.5, a value of exactly 0.5 satisfies neither.
// The index needs no check, as ReadCondition refuses unknown parameters.
bool Animator::Impl::Holds(const Condition& condition) const {
    const float value = parameters[condition.parameter];
    switch (condition.mode) {
        case Controller::Condition::Mode::If: return value != 0;
        case Controller::Condition::Mode::IfNot: return value == 0;
        case Controller::Condition::Mode::Greater: return value > condition.threshold;
        case Controller::Condition::Mode::Less: return value < condition.threshold;
    }
    return false;
}

// Clears just the triggers this transition tested with If; one tested with IfNot was already 0,
// and other triggers stay set.
void Animator::Impl::UseTriggers(const Transition& transition) {
    for (const Condition& condition : transition.conditions)
        if (condition.mode == Controller::Condition::Mode::If &&
            controller->parameters[condition.parameter].type == Controller::Parameter::Type::Trigger)
            parameters[condition.parameter] = 0;
}

bool Animator::Impl::Advance(Animator& owner, std::size_t layer, float deltaTime) {
    Layer& current = layers[layer];
    const Controller::State& state = StateOf(layer);
    // Read before time is added, as RunEvents needs both ends of the interval.
    const double from = NormalizedTime(layer);
    // The frame time already carries the animator's speed, so the two speeds multiply: 0.1 seconds
    // at an animator speed of 2 and a state speed of 3 add 0.6.
    current.seconds += static_cast<double>(deltaTime) * state.speed;
    const bool includeFrom = current.fromEntry;
    // Cleared before events run, because an event that enters a state must be able to set it again
    // for the next advance.
    current.fromEntry = false;
    return RunEvents(owner, layer, from, NormalizedTime(layer), includeFrom);
}

// Runs the events after "from" and up to "to", in time order. An event at 0.5 runs in the step
// from 0.4 to 0.5 and not again in the step from 0.5 to 0.6. On entry the start counts as well, so
// an event at 0 is not missed.
bool Animator::Impl::RunEvents(Animator& owner, std::size_t layer, double from, double to, bool includeFrom) {
    const Controller::State& state = StateOf(layer);
    // Time that runs backwards sends no events. Equal ends go on, so a state entered while time
    // stands still sends the events at its start.
    if (state.events.empty() || to < from) return true;
    const Handle<Animator> self(&owner);
    const unsigned entries = layers[layer].entries;
    // A looping state passes each event once a loop; the loops this advance touches:
    const double firstLoop = state.loop ? std::max(0.0, std::floor(from) - 1) : 0;
    // The tolerance matches the test below: at 1.999995 the sum is 2.000005, so loop 2 counts as
    // begun and its event at 0 runs now. The next step starts within the tolerance of 2 and does
    // not repeat it.
    const double lastLoop = state.loop ? std::floor(to + kReachTolerance) : 0;
    for (double loop = firstLoop; loop <= lastLoop; ++loop)
        for (const auto& event : state.events) {
            const double at = event.normalizedTime + loop;
            const bool after = includeFrom ? at >= from - kReachTolerance : at > from + kReachTolerance;
            if (!after || at > to + kReachTolerance) continue;
            if (!SendEvent(owner, event.function)) return false;
            // The remaining events belong to a state that was left, so they are dropped.
            if (layers[layer].entries != entries) return true;  // the event moved the layer on
        }
    return true;
}

// Calls the operation on each component that has it, not just the first, and reports false once
// the runtime has been replaced or the animator destroyed.
bool Animator::Impl::SendEvent(Animator& owner, const std::string& function) {
    const Handle<Animator> self(&owner);
    const auto& components = owner.gameObject().components();
    bool answered = false;
    // The size is read again on each pass, because a called operation may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.type().Call(component, function)) answered = true;
        if (!StillRunning(self)) return false;
    }
    // The list belongs to the runtime, so the warning comes again after the animator is
    // re-enabled.
    if (!answered && std::find(unanswered.begin(), unanswered.end(), function) == unanswered.end()) {
        unanswered.push_back(function);
        Log::Warning(Who(owner) + ": no component of the object has the operation \"" + function +
                     "\" that an event of " + controller->name + " calls");
    }
    return true;
}

// Hands over each layer's current state once all layers have stepped, so changes made by a later
// layer's events are included.
void Animator::Impl::ApplyCurves() {
    curves->Begin();
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (layers[layer].weight <= 0) continue;
        const Controller::State& state = StateOf(layer);
        // A looping state is wrapped into one pass: 5 seconds at a length of 2 give 1, and exactly
        // 4 give 0, the start of the loop. Other states pass their time on unclamped.
        const double seconds = state.loop ? std::fmod(layers[layer].seconds, static_cast<double>(state.length))
                                          : layers[layer].seconds;
        curves->Blend(layer, layers[layer].state, seconds, layers[layer].weight);
    }
    curves->Apply();
}

}  // namespace engine
