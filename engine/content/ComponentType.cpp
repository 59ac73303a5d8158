#include "engine/content/ComponentType.h"

#include <map>

namespace engine {
namespace {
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

bool ComponentType::Call(Component& component, std::string_view methodName) const {
    for (const auto& method : methods)
        if (method.name == methodName) {
            method.call(component);
            return true;
        }
    return false;
}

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
