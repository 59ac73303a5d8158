/*
 * Mixes the keyed curves of an animator's current states into local positions, local angles and
 * float component fields. Curves that share a path and property share one binding, so every layer
 * blends into the same running value. Each frame needs Begin to forget the last frame's marks,
 * then Blend from the lowest layer up, then Apply to write the bindings that were touched. A
 * binding looks up its target the first time it is blended, and the value found there becomes the
 * rest pose that later frames start from.
 */
#include "engine/animation/AnimatorCurves.h"

#include <cmath>

#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// The values of a curve at `time`, held at the first and last keys.
void Sample(const AnimatorController::Curve& curve, double time, float* out) {
    // Needs at least one key, and room in out for the values that follow a key's time. The loop
    // leaves next at the first key later than time, so a time exactly on a key starts the segment
    // that begins there.
    const auto& keys = curve.keys;
    std::size_t next = 0;
    while (next < keys.size() && keys[next][0] <= time) ++next;
    const std::size_t count = keys.front().size() - 1;
    if (next == 0 || next == keys.size()) {
        const auto& held = next == 0 ? keys.front() : keys.back();
        for (std::size_t i = 0; i < count; ++i) out[i] = held[i + 1];
        return;
    }
    const auto& from = keys[next - 1];
    const auto& to = keys[next];
    // The divisor is above zero because from[0] <= time < to[0] here. With keys [0, 0] and [0.5,
    // 1], time 0.25 gives t = 0.5 and the value 0.5.
    const float t = static_cast<float>((time - from[0]) / (to[0] - from[0]));
    for (std::size_t i = 0; i < count; ++i) out[i] = from[i + 1] + (to[i + 1] - from[i + 1]) * t;
}

// The shortest way round from one angle to another, in degrees.
float AngleBetween(float from, float to) {
    // fmod keeps the sign of the difference, so one correction by a full turn is enough. From 350
    // to 10 the difference is -340, which becomes 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return delta;
}

}  // namespace

// The controller is kept by reference and the bindings point at its curves, so it must outlive
// this object and stay unchanged. The nested lists are filled in the controller's own order
// because Blend uses the same layer, state and curve numbers for both. They hold indices, since
// growing bindings_ may move its elements.
AnimatorCurves::AnimatorCurves(const AnimatorController& controller, GameObject& owner)
    : owner_(&owner), controller_(controller) {
    for (const auto& layer : controller.layers) {
        auto& states = curveBindings_.emplace_back();
        for (const auto& state : layer.states) {
            auto& curves = states.emplace_back();
            for (const auto& curve : state.curves) curves.push_back(BindingFor(curve));
        }
    }
}

std::size_t AnimatorCurves::BindingFor(const AnimatorController::Curve& curve) {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].curve->path == curve.path && bindings_[i].curve->property == curve.property) return i;
    const Kind kind = curve.property == "localPosition"      ? Kind::Position
                      : curve.property == "localEulerAngles" ? Kind::Rotation
                                                             : Kind::Field;
    Binding& binding = bindings_.emplace_back();
    binding.curve = &curve;
    binding.kind = kind;
    return bindings_.size() - 1;
}

void AnimatorCurves::Begin() {
    // The old values may stay, as Blend copies the rest pose over them before their next use.
    for (Binding& binding : bindings_) binding.touched = false;
}

void AnimatorCurves::Blend(std::size_t layer, std::size_t state, double stateSeconds, float weight) {
    const auto& curves = controller_.layers[layer].states[state].curves;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        Binding& binding = bindings_[curveBindings_[layer][state][c]];
        // Resolving happens once per binding, whether it succeeds or not, so a missing target is
        // warned about once and not searched for again.
        if (!binding.resolved) Resolve(binding);
        if (binding.missing) continue;
        float sample[3];
        Sample(curves[c], stateSeconds, sample);
        // The first curve to reach a binding this frame starts from rest, and higher layers start
        // from the result so far. From rest 0, a sample of 10 at weight 1 and then 20 at weight
        // 0.5 give 15.
        if (!binding.touched) {
            std::copy(std::begin(binding.rest), std::end(binding.rest), binding.value);
            binding.touched = true;
        }
        const std::size_t count = binding.kind == Kind::Field ? 1 : 3;
        for (std::size_t i = 0; i < count; ++i) {
            float& value = binding.value[i];
            if (weight >= 1) value = sample[i];
            else if (binding.kind == Kind::Rotation) value += AngleBetween(value, sample[i]) * weight;
            else value += (sample[i] - value) * weight;
        }
    }
}

void AnimatorCurves::Apply() {
    // An untouched binding is not written, so its property keeps its last value and does not
    // return to rest.
    for (Binding& binding : bindings_)
        if (binding.touched) Write(binding);
}

void AnimatorCurves::Resolve(Binding& binding) {
    binding.resolved = true;
    // Missing is assumed until the target and its rest value are known, so each early return
    // leaves the binding switched off.
    binding.missing = true;
    GameObject* owner = owner_.Get();
    if (!owner) return;
    const std::string& path = binding.curve->path;
    Transform* target = path.empty() ? &owner->transform() : owner->transform().Find(path);
    if (!target) {
        Warn(binding, "no object \"" + path + "\" below the animator");
        return;
    }
    binding.transform = target;
    switch (binding.kind) {
        case Kind::Position: {
            const Vector3 p = target->localPosition();
            binding.rest[0] = p.x, binding.rest[1] = p.y, binding.rest[2] = p.z;
            break;
        }
        case Kind::Rotation: {
            const Vector3 e = target->localEulerAngles();
            binding.rest[0] = e.x, binding.rest[1] = e.y, binding.rest[2] = e.z;
            break;
        }
        case Kind::Field:
            ResolveField(binding, target->gameObject());
            // ResolveField clears missing itself on success, so this case must not reach the line
            // below the switch.
            return;
    }
    binding.missing = false;
}

void AnimatorCurves::ResolveField(Binding& binding, GameObject& target) {
    const std::string& property = binding.curve->property;
    const std::string typeName = property.substr(0, property.find('.'));
    const std::string fieldName = property.substr(property.find('.') + 1);
    for (const auto& component : target.components()) {
        // The first component of the named type decides: if its field is unsuitable, later
        // components of that type are not tried.
        if (component->type().name != typeName) continue;
        const FieldAccess<Component>* field = component->type().FindField(fieldName);
        // The field needs both a getter and a setter, and its current value must be a float,
        // because that value becomes the rest pose.
        const auto current = field && field->get && field->set ? field->get(*component) : std::nullopt;
        if (!current || !std::holds_alternative<float>(*current)) {
            Warn(binding, typeName + " has no float field \"" + fieldName + "\"");
            return;
        }
        binding.component = component.get();
        binding.field = field;
        binding.rest[0] = std::get<float>(*current);
        binding.missing = false;
        return;
    }
    Warn(binding, "the object has no " + typeName);
}

void AnimatorCurves::Warn(const Binding& binding, const std::string& problem) const {
    const GameObject* owner = owner_.Get();
    Log::Warning("animator on \"" + (owner ? owner->Path() : std::string()) + "\" (" + controller_.name +
                 "): the curve of \"" + binding.curve->path + "\" " + binding.curve->property +
                 " moves nothing: " + problem);
}

void AnimatorCurves::Write(Binding& binding) {
    // Handles are asked again on every write, so a target that has become null is skipped.
    Transform* transform = binding.transform.Get();
    if (!transform) return;
    const Vector3 v{binding.value[0], binding.value[1], binding.value[2]};
    switch (binding.kind) {
        case Kind::Position: transform->SetLocalPosition(v); break;
        case Kind::Rotation: transform->SetLocalEulerAngles(v); break;
        case Kind::Field:
            if (Component* component = binding.component.Get()) binding.field->set(*component, binding.value[0]);
            break;
    }
}

}  // namespace engine
