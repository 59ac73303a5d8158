/*
 * Resolves a script call to a receiver and has the receiver's ComponentType carry it out. The
 * event bus is asked first; after that a component is found by path, or by type alone. Every step
 * that fails hands back its reason as the result.
 */
#include "app/headless/ComponentCalls.h"

#include "app/headless/BusCalls.h"
#include "app/headless/ObjectPaths.h"
#include "engine/content/ComponentType.h"
#include "engine/core/World.h"

namespace {

// Takes the first match in hierarchy order and passes over inactive or disabled components. A call
// with a path makes no such check, so it can reach a disabled one.
engine::Component* FirstActive(const engine::World& world, const std::string& type) {
    for (const engine::GameObject* object : ObjectPaths::All(world))
        for (const auto& component : object->components())
            if (component->type().name == type && component->isActiveAndEnabled()) return component.get();
    return nullptr;
}

// The component the call goes to; none, with the reason, when there is none.
engine::Component* Receiver(const engine::World& world, const script::Call& call, std::string& error) {
    if (call.path.empty()) {
        engine::Component* component = FirstActive(world, call.type);
        // A registered type is merely absent from the scenes, while an unknown name points to a
        // typo, so the two get different reasons.
        if (!component)
            error = engine::TypeRegistry::Find(call.type) ? "no active " + call.type + " in the loaded scenes"
                                                          : "no component type named \"" + call.type + "\"";
        return component;
    }
    const engine::GameObject* object = ObjectPaths::Find(world, call.path, error);
    if (!object) return nullptr;
    engine::Component* component = ObjectPaths::FindComponent(*object, call.type);
    if (!component) error = "no " + call.type + " on \"" + call.path + "\"";
    return component;
}

}  // namespace

std::string ComponentCalls::Call(const engine::World& world, const script::Call& call) {
    if (auto published = BusCalls::Call(call)) return *published;
    std::string error;
    engine::Component* component = Receiver(world, call, error);
    if (!component) return error;
    const engine::ComponentType& type = component->type();
    if (call.values.size() > 1) {
        // A wrong name is named first.
        if (!type.FindMethod(call.operation)) return type.CheckCall(call.operation, nullptr);
        return call.type + "." + call.operation + " takes one value at most, " + std::to_string(call.values.size()) +
               " given";
    }
    // A null pointer stands for a call without a value.
    return type.CallWith(*component, call.operation, call.values.empty() ? nullptr : &call.values.front());
}
