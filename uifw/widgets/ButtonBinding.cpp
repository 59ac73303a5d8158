/*
 * Reads, checks, copies and calls the operations that content binds to widgets. Read settles the
 * component, method and argument at once but defers the target, and CallBinding looks the
 * component up anew on each call. The error strings used here are empty on success.
 */
#include "uifw/widgets/ButtonBinding.h"

#include <climits>

#include "engine/content/ComponentType.h"
#include "engine/system/Log.h"

namespace uifw {

void CallBinding(const ButtonBinding& binding, std::string_view caller) {
    engine::GameObject* target = binding.target.Get();
    const engine::ComponentType* type = engine::TypeRegistry::Find(binding.component);
    // The target may have been destroyed since loading, which leaves component null and leads to
    // the warning. A non-null component also proves that type is set, so the call below may use
    // it.
    engine::Component* component = target && type ? target->GetComponent(*type) : nullptr;
    const engine::InspectValue* argument = binding.argument ? &*binding.argument : nullptr;
    if (!component || !type->CallWith(*component, binding.method, argument).empty())
        engine::Log::Warning(std::string(caller) + ": nothing answers " + binding.component + "." + binding.method);
}

void CallBindings(const std::vector<ButtonBinding>& bindings, std::string_view widget) {
    for (const ButtonBinding& binding : bindings) CallBinding(binding, widget);
}

}  // namespace uifw

namespace engine {
namespace {

std::optional<InspectValue> ReadArgument(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    // An integer outside the range of int matches no later branch either, so 3000000000 is refused
    // rather than cut down, while 3.0 is read as a float.
    if (j.is_number_integer() && j.get<long long>() >= INT_MIN && j.get<long long>() <= INT_MAX)
        return static_cast<int>(j.get<long long>());
    if (j.is_number_float()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    return std::nullopt;
}

std::string ReadName(const nlohmann::json& j, const char* key, std::string& out) {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        return std::string(key) + ": expected a name";
    out = j[key].get<std::string>();
    return {};
}

}  // namespace

std::string FieldTraits<uifw::ButtonBinding>::Read(const nlohmann::json& j, uifw::ButtonBinding& out,
                                                   LoadContext& context) {
    if (!j.is_object()) return "expected a binding object, found " + JsonTypeName(j);
    // Checked before anything is read, so a misspelt optional key such as "argumnet" is an error
    // instead of a silently absent argument.
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "method" && key != "argument")
            return "unknown field \"" + key + "\"";
    if (auto error = ReadName(j, "component", out.component); !error.empty()) return error;
    if (auto error = ReadName(j, "method", out.method); !error.empty()) return error;
    // The binding may hold a value from an earlier read, and no argument in the content must mean
    // none.
    out.argument.reset();
    if (j.contains("argument")) {
        out.argument = ReadArgument(j["argument"]);
        if (!out.argument) return "argument: expected true, false, a number or a text";
    }
    const ComponentType* type = TypeRegistry::Find(out.component);
    if (!type) return "component: unknown component \"" + out.component + "\"";
    const InspectValue* argument = out.argument ? &*out.argument : nullptr;
    // Needs only the type, so a wrong method or argument is reported without waiting for the
    // target.
    if (auto error = type->CheckCall(out.method, argument); !error.empty()) return "method: " + error;

    context.ForgetReferences(&out.target, &out.target + 1);
    if (!j.contains("target") || !j["target"].is_string()) return "target: expected an object path";
    // The callback writes through a reference to out, so the binding must stay at the same address
    // until the reference is resolved. Only then can the object be checked for the component.
    context.DeferReference(
        j["target"].get<std::string>(),
        [&out, type](GameObject* target) -> std::string {
            if (!target->GetComponent(*type)) return "the object has no " + type->name;
            out.target = target;
            return {};
        },
        &out.target);
    return {};
}

void FieldTraits<uifw::ButtonBinding>::Copy(const uifw::ButtonBinding& from, uifw::ButtonBinding& to,
                                            const CloneMap& map) {
    to = from;
    // The plain copy still points at the source's target, so the mapping has to come after it or
    // would be overwritten.
    to.target = map.Map(from.target.Get());
}

}  // namespace engine
