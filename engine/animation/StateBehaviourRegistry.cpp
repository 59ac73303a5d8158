/*
 * Maps type names to factories and builds a state behaviour from a JSON object whose single key
 * picks the factory and whose value holds the fields.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& Factories() {
    // Built on the first call, so registration works even during the start-up of other statics.
    static std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

// Adding a name again replaces its earlier factory.
void StateBehaviourRegistry::Add(std::string typeName, Factory make) { Factories()[std::move(typeName)] = std::move(make); }

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(const nlohmann::json& description, LoadContext& context,
                                                               std::string& error) {
    if (!description.is_object() || description.size() != 1 || !description.begin()->is_object()) {
        error = "expected {\"TypeName\": {fields}}";
        return nullptr;
    }
    const std::string& typeName = description.begin().key();
    const auto found = Factories().find(typeName);
    if (found == Factories().end()) {
        error = "unknown state behaviour \"" + typeName + "\"";
        return nullptr;
    }
    std::string fault;
    auto made = found->second(description.begin().value(), context, fault);
    // The factory reports into its own string so that the type name can go in front, as in "Fader:
    // has no fields".
    if (!made) error = typeName + ": " + fault;
    return made;
}

}  // namespace engine
