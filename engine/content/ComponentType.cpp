/*
 * Looks up a component class's fields and operations by name, and keeps the program-wide table of
 * classes by content name. Call goes through CallWith, which runs CheckCall first, so an operation
 * runs only once its name and argument have passed. Add fills the table that Find and Names read.
 */
#include "engine/content/ComponentType.h"

#include <map>

namespace engine {
namespace {
// Built on first use, so registering during static initialisation works in any order; std::less<>
// lets Find search by string_view without building a string.
std::map<std::string, const ComponentType*, std::less<>>& Types() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}
}  // namespace

const FieldAccess<Component>* ComponentType::FindField(std::string_view fieldName) const {
    for (const auto& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const FieldSet<Component>::NamedMethod* ComponentType::FindMethod(std::string_view methodName) const {
    for (const auto& method : methods)
        if (method.name == methodName) return &method;
    return nullptr;
}

bool ComponentType::Call(Component& component, std::string_view methodName) const {
    return CallWith(component, methodName, nullptr).empty();
}

std::string ComponentType::CheckCall(std::string_view methodName, const InspectValue* argument) const {
    const auto* method = FindMethod(methodName);
    if (!method) return name + " has no operation \"" + std::string(methodName) + "\"";
    const std::string operation = name + "." + std::string(methodName);
    // An operation without checkArgument is one that takes no value, so passing one is an error.
    if (!method->checkArgument) return argument ? operation + " takes no value" : std::string();
    if (!argument) return operation + " needs a value";
    if (std::string error = method->checkArgument(*argument); !error.empty()) return operation + ": " + error;
    return {};
}

std::string ComponentType::CallWith(Component& component, std::string_view methodName,
                                    const InspectValue* argument) const {
    std::string error = CheckCall(methodName, argument);
    // An empty error means CheckCall found the method, so this lookup cannot return null.
    if (error.empty()) FindMethod(methodName)->call(component, argument);
    return error;
}

std::vector<std::string> ComponentType::SendsOf(std::string_view methodName, const InspectValue* argument) const {
    const auto* method = FindMethod(methodName);
    return method && method->sends ? method->sends(argument) : std::vector<std::string>{};
}

// Stores the address, so the type must outlive the table, as TypeOf's static does; a repeated name
// replaces the earlier entry.
void TypeRegistry::Add(const ComponentType& type) { Types()[type.name] = &type; }

const ComponentType* TypeRegistry::Find(std::string_view name) {
    const auto& types = Types();
    const auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) names.push_back(name);
    return names;
}

}  // namespace engine
