#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/FieldTraits.h"

namespace engine {

// One named field of a component or record: how content sets it, how a copy takes it over and
// how scripts read and write it. Inspect-only entries (a vector's ".x", a colour's ".r", a list's ".count")
// are not accepted in content files.
template <class Owner>
struct FieldAccess {
    std::string name;
    bool inspectOnly = false;
    std::function<std::string(Owner&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(const Owner&, Owner&, const CloneMap&)> copy;
    std::function<std::optional<InspectValue>(const Owner&)> get;
    std::function<std::string(Owner&, const InspectValue&)> set;
    std::function<std::optional<InspectValue>(const Owner&, int index)> getAt;  // lists only
};

// The fields a type describes about itself in its static Describe(FieldSet<T>&).
template <class Owner>
class FieldSet {
public:
    template <class F, class C>
        requires std::is_base_of_v<C, Owner>
    FieldSet& Field(std::string name, F C::*member) {
        FieldAccess<Owner> access;
        access.name = name;
        access.read = [member](Owner& owner, const nlohmann::json& j, LoadContext& context) {
            return FieldTraits<F>::Read(j, owner.*member, context);
        };
        access.copy = [member](const Owner& from, Owner& to, const CloneMap& map) {
            FieldTraits<F>::Copy(from.*member, to.*member, map);
        };
        access.get = [member](const Owner& owner) { return FieldTraits<F>::Get(owner.*member); };
        access.set = [member](Owner& owner, const InspectValue& value) {
            return FieldTraits<F>::Set(owner.*member, value);
        };
        fields_.push_back(std::move(access));
        AddInspectParts<F, C>(name, member);
        return *this;
    }

    // A field whose script writes go through the owner's setter, so that a widget keeps its
    // limits and tells its listeners; content and copies take the value as it is.
    template <class F, class C>
        requires std::is_base_of_v<C, Owner>
    FieldSet& Property(std::string name, F C::*member, void (C::*setter)(F)) {
        const std::size_t at = fields_.size();
        Field(std::move(name), member);
        fields_[at].set = [setter](Owner& owner, const InspectValue& value) {
            F given{};
            std::string error = FieldTraits<F>::Set(given, value);
            if (error.empty()) (owner.*setter)(given);
            return error;
        };
        return *this;
    }

    // A vector the type computes rather than keeps: scripts read its .x, .y and .z, and write
    // them through `set` when it is given. Content files never name it.
    template <class C>
        requires std::is_base_of_v<C, Owner>
    FieldSet& ComputedVector(std::string name, Vector3 (C::*get)() const, void (C::*set)(Vector3) = nullptr) {
        FieldAccess<Owner> whole;
        whole.name = name;
        whole.inspectOnly = true;
        whole.get = [get](const Owner& o) { return FieldTraits<Vector3>::Get((o.*get)()); };
        if (set)
            whole.set = [](Owner&, const InspectValue& value) {
                Vector3 scratch;  // for the message a vector member gives
                return FieldTraits<Vector3>::Set(scratch, value);
            };
        fields_.push_back(std::move(whole));
        using Axis = std::pair<float Vector3::*, const char*>;
        for (const Axis& part : {Axis{&Vector3::x, "x"}, Axis{&Vector3::y, "y"}, Axis{&Vector3::z, "z"}}) {
            float Vector3::*axis = part.first;
            std::function<void(Owner&, float)> write;
            if (set)
                write = [get, set, axis](Owner& o, float value) {
                    Vector3 v = (o.*get)();
                    v.*axis = value;
                    (o.*set)(v);
                };
            AddPart(name + "." + part.second, [get, axis](const Owner& o) { return (o.*get)().*axis; }, write);
        }
        return *this;
    }

    // Operations that content can bind by name (button presses, animation events, UI events).
    template <class C>
        requires std::is_base_of_v<C, Owner>
    FieldSet& Method(std::string name, void (C::*operation)()) {
        methods_.push_back({std::move(name), [operation](Owner& owner, const InspectValue*) { (owner.*operation)(); }, {}});
        return *this;
    }
    // An operation of one value (a bool, int, float or text), given by the binding or the script.
    template <class C, class A>
        requires std::is_base_of_v<C, Owner>
    FieldSet& Method(std::string name, void (C::*operation)(A)) {
        using Value = std::remove_cvref_t<A>;
        auto check = [](const InspectValue& argument) {
            Value value{};
            return FieldTraits<Value>::Set(value, argument);
        };
        auto call = [operation](Owner& owner, const InspectValue* argument) {
            Value value{};
            if (argument) FieldTraits<Value>::Set(value, *argument);
            (owner.*operation)(value);
        };
        methods_.push_back({std::move(name), std::move(call), std::move(check)});
        return *this;
    }
    // The named events (UI events) that the operation added last sends at once, for the checks
    // content gets when it loads: a navigation graph refuses a cycle of events. SendsFor works
    // them out from the value a binding gives (a page's name).
    FieldSet& Sends(std::vector<std::string> events) {
        methods_.back().sends = [events = std::move(events)](const InspectValue*) { return events; };
        return *this;
    }
    FieldSet& SendsFor(std::function<std::vector<std::string>(const InspectValue* argument)> events) {
        methods_.back().sends = std::move(events);
        return *this;
    }

    const std::vector<FieldAccess<Owner>>& fields() const { return fields_; }
    struct NamedMethod {
        std::string name;
        std::function<void(Owner&, const InspectValue* argument)> call;  // the argument checked
        // Whether a value fits the argument (error text or empty); none for an operation without one.
        std::function<std::string(const InspectValue&)> checkArgument;
        // The events it sends at once, given the argument; none for an operation that declares none.
        std::function<std::vector<std::string>(const InspectValue* argument)> sends{};
    };
    const std::vector<NamedMethod>& methods() const { return methods_; }
    const FieldAccess<Owner>* Find(std::string_view name) const {
        for (const auto& field : fields_)
            if (field.name == name) return &field;
        return nullptr;
    }

private:
    template <class F, class C>
    void AddInspectParts(const std::string& name, F C::*member) {
        if constexpr (std::is_same_v<F, Vector3>) {
            AddComponentPart(name + ".x", [member](Owner& o) -> float& { return (o.*member).x; });
            AddComponentPart(name + ".y", [member](Owner& o) -> float& { return (o.*member).y; });
            AddComponentPart(name + ".z", [member](Owner& o) -> float& { return (o.*member).z; });
        } else if constexpr (std::is_same_v<F, Vector2>) {
            AddComponentPart(name + ".x", [member](Owner& o) -> float& { return (o.*member).x; });
            AddComponentPart(name + ".y", [member](Owner& o) -> float& { return (o.*member).y; });
        } else if constexpr (std::is_same_v<F, Color>) {
            // Read-only: a script checks what a colour became, the game decides it.
            AddColourChannel(name + ".r", [member](const Owner& o) { return (o.*member).r; });
            AddColourChannel(name + ".g", [member](const Owner& o) { return (o.*member).g; });
            AddColourChannel(name + ".b", [member](const Owner& o) { return (o.*member).b; });
            AddColourChannel(name + ".a", [member](const Owner& o) { return (o.*member).a; });
        } else if constexpr (requires(F list) { list.size(); list[0]; typename F::value_type; }) {
            if constexpr (!std::is_same_v<F, std::string>) {
                FieldAccess<Owner> count;
                count.name = name + ".count";
                count.inspectOnly = true;
                count.get = [member](const Owner& o) -> std::optional<InspectValue> {
                    return static_cast<int>((o.*member).size());
                };
                fields_.push_back(std::move(count));
                fields_[fields_.size() - 2].getAt = [member](const Owner& o, int index)
                    -> std::optional<InspectValue> {
                    const auto& list = o.*member;
                    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
                    return FieldTraits<typename F::value_type>::Get(list[static_cast<std::size_t>(index)]);
                };
            }
        }
    }

    template <class Channel>
    void AddColourChannel(std::string name, Channel channel) {
        FieldAccess<Owner> part;
        part.name = std::move(name);
        part.inspectOnly = true;
        part.get = [channel](const Owner& o) -> std::optional<InspectValue> { return channel(o); };
        fields_.push_back(std::move(part));
    }

    template <class Part>
    void AddComponentPart(std::string name, Part part) {
        AddPart(
            std::move(name), [part](const Owner& o) { return part(const_cast<Owner&>(o)); },
            [part](Owner& o, float value) { part(o) = value; });
    }

    // A float part of a field for scripts; read-only without `write`.
    void AddPart(std::string name, std::function<float(const Owner&)> read, std::function<void(Owner&, float)> write) {
        FieldAccess<Owner> access;
        access.name = std::move(name);
        access.inspectOnly = true;
        access.get = [read](const Owner& o) -> std::optional<InspectValue> { return read(o); };
        if (write)
            access.set = [write](Owner& o, const InspectValue& value) -> std::string {
                const auto f = InspectAsFloat(value);
                if (!f) return "expected a number";
                write(o, *f);
                return {};
            };
        fields_.push_back(std::move(access));
    }

    std::vector<FieldAccess<Owner>> fields_;
    std::vector<NamedMethod> methods_;
};

template <class R>
    requires requires(FieldSet<R>& fields) { R::Describe(fields); }
std::string FieldTraits<R>::Read(const nlohmann::json& j, R& out, LoadContext& context) {
    if (!j.is_object()) return "expected an object, found " + JsonTypeName(j);
    static const FieldSet<R> fields = [] {
        FieldSet<R> set;
        R::Describe(set);
        return set;
    }();
    for (const auto& [key, value] : j.items()) {
        const FieldAccess<R>* field = fields.Find(key);
        if (!field || field->inspectOnly) return "unknown field \"" + key + "\"";
        if (auto error = field->read(out, value, context); !error.empty()) return key + ": " + error;
    }
    // A record may check the values it was given as a whole: static std::string Check(const R&),
    // the fault naming the field, or empty.
    if constexpr (requires(const R& record) { { R::Check(record) } -> std::convertible_to<std::string>; })
        return R::Check(out);
    return {};
}

template <class R>
    requires requires(FieldSet<R>& fields) { R::Describe(fields); }
void FieldTraits<R>::Copy(const R& from, R& to, const CloneMap& map) {
    to = from;
    (void)map;
}

}  // namespace engine
