#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

// Whether a component class overrides a per-frame hook: only those are visited every frame.
// The probe derives from T to see its protected hooks.
template <class T>
struct FrameHookProbe : T {
    using Hook = void (Component::*)();
    static constexpr bool kTicks = !std::is_same_v<decltype(&FrameHookProbe::Update), Hook> ||
                                   !std::is_same_v<decltype(&FrameHookProbe::LateUpdate), Hook> ||
                                   !std::is_same_v<decltype(&FrameHookProbe::FixedUpdate), Hook>;
};

// What the engine knows of a component class: its content name, how to make one, its fields.
struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldAccess<Component>> fields;
    std::vector<FieldSet<Component>::NamedMethod> methods;
    bool ticks = true;  // has Update, LateUpdate or FixedUpdate

    const FieldAccess<Component>* FindField(std::string_view fieldName) const;
    const FieldSet<Component>::NamedMethod* FindMethod(std::string_view methodName) const;
    // Calls the named operation without a value; false when the type has no such operation or
    // that operation needs a value.
    bool Call(Component& component, std::string_view methodName) const;
    // Whether the named operation can be called with `argument` (none: without a value); the
    // reason when not, empty when it can.
    std::string CheckCall(std::string_view methodName, const InspectValue* argument) const;
    // Calls it when CheckCall allows; returns CheckCall's answer.
    std::string CallWith(Component& component, std::string_view methodName, const InspectValue* argument) const;
    // The events the operation declares it sends at once when called with `argument`; none for
    // one that declares none.
    std::vector<std::string> SendsOf(std::string_view methodName, const InspectValue* argument) const;
};

// A component class T names itself with `static constexpr std::string_view kTypeName` and may
// describe its content fields with `static void Describe(FieldSet<T>&)`.
template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type = [] {
        ComponentType built;
        built.name = std::string(T::kTypeName);
        built.create = [] { return std::unique_ptr<Component>(new T()); };
        built.ticks = FrameHookProbe<T>::kTicks;
        if constexpr (requires(FieldSet<T>& fields) { T::Describe(fields); }) {
            FieldSet<T> fields;
            T::Describe(fields);
            for (const FieldAccess<T>& field : fields.fields()) {
                FieldAccess<Component> erased;
                erased.name = field.name;
                erased.inspectOnly = field.inspectOnly;
                if (field.read)
                    erased.read = [read = field.read](Component& c, const nlohmann::json& j, LoadContext& context) {
                        return read(static_cast<T&>(c), j, context);
                    };
                if (field.copy)
                    erased.copy = [copy = field.copy](const Component& from, Component& to, const CloneMap& map) {
                        copy(static_cast<const T&>(from), static_cast<T&>(to), map);
                    };
                if (field.get)
                    erased.get = [get = field.get](const Component& c) { return get(static_cast<const T&>(c)); };
                if (field.set)
                    erased.set = [set = field.set](Component& c, const InspectValue& value) {
                        return set(static_cast<T&>(c), value);
                    };
                if (field.getAt)
                    erased.getAt = [getAt = field.getAt](const Component& c, int index) {
                        return getAt(static_cast<const T&>(c), index);
                    };
                built.fields.push_back(std::move(erased));
            }
            for (const auto& method : fields.methods())
                built.methods.push_back({method.name,
                                         [call = method.call](Component& c, const InspectValue* argument) {
                                             call(static_cast<T&>(c), argument);
                                         },
                                         method.checkArgument, method.sends});
        }
        return built;
    }();
    return type;
}

// The component classes that content files may name.
class TypeRegistry {
public:
    template <class T>
    static void Register() {
        Add(TypeOf<T>());
    }
    static void Add(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
