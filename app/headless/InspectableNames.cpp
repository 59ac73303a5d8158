/*
 * Reads and writes values by the names that scripts give. A name with a colon is split into object
 * path, component type and field, then looked up on the live component through its type's field
 * descriptions; a name without one goes to the engine's Inspector. Reading and writing share
 * ResolveField, but list elements and GameObject state can only be read. Failures come back as
 * text, in the result's error for Get and as the returned string for Set.
 */
#include "app/headless/InspectableNames.h"

#include <charconv>
#include <optional>
#include <utility>

#include "app/headless/ObjectPaths.h"
#include "engine/core/World.h"
#include "sdk/social/Social.h"
#include "sdk/store/Store.h"

namespace {

using engine::Component;
using engine::FieldAccess;
using engine::InspectValue;

// The outside services' stand-ins name their own values; a script reaches them as any other.
const bool serviceNamesRegistered = [] {
    // Runs once, when the statics here are initialised, so no start-up code has to call it.
    sdk::Social::RegisterInspectables();
    sdk::store::Store::RegisterInspectables();
    return true;
}();

// "Range/Arms:BulletDemo.DV" -> object path, component type, field. The path is everything
// before the last ":" since type and field names never hold one.
struct FieldName {
    // All three are views into the name that was split, so they are valid only while the caller's
    // string lives.
    std::string_view path;
    std::string_view type;
    std::string_view field;
};

// No value means no colon, which sends the name to the Inspector. The type ends at the first dot
// after the colon and later dots stay in the field: "A/B:Text.pos.x" gives "A/B", "Text" and
// "pos.x".
std::optional<FieldName> SplitFieldName(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(colon + 1);
    const std::size_t dot = rest.find('.');
    // Without a dot it still counts as a field name, with an empty field, and does not fall back
    // to the Inspector.
    if (dot == std::string_view::npos) return FieldName{name.substr(0, colon), rest, {}};
    return FieldName{name.substr(0, colon), rest.substr(0, dot), rest.substr(dot + 1)};
}

// A list element: "targetsList[2]" -> "targetsList", 2.
std::optional<std::pair<std::string_view, int>> SplitElement(std::string_view field) {
    const std::size_t open = field.find('[');
    if (open == std::string_view::npos || !field.ends_with(']')) return std::nullopt;
    // Leaves out both brackets: "targetsList[2]" has 14 characters with the bracket at 11, so 14 -
    // 11 - 2 = 1 character is taken. The test for a closing bracket keeps this from going below
    // zero.
    const std::string_view digits = field.substr(open + 1, field.size() - open - 2);
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Everything between the brackets has to be the number: "2x" stops early and "" holds none. A
    // minus sign does parse, so the range is left to getAt.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return std::pair{field.substr(0, open), index};
}

// The component and field a name points at, and the list element when it names one.
struct FieldTarget {
    Component* component = nullptr;
    // Null when the lookup failed; callers test this before using the rest.
    const FieldAccess<Component>* field = nullptr;
    std::optional<int> element;
};

// An empty target, with the reason, when the object, the component or the field is missing.
FieldTarget ResolveField(const engine::World& world, const FieldName& name, std::string& error) {
    const engine::GameObject* object = ObjectPaths::Find(world, name.path, error);
    if (!object) return {};
    Component* component = ObjectPaths::FindComponent(*object, name.type);
    if (!component) {
        error = "no " + std::string(name.type) + " on \"" + std::string(name.path) + "\"";
        return {};
    }
    // The full name is tried first, so a field described under that very name wins over the list
    // form. A field without getAt is no list, and indexing it ends in the "no field" reason.
    if (const auto* field = component->type().FindField(name.field)) return {component, field, std::nullopt};
    if (const auto element = SplitElement(name.field)) {
        const auto* list = component->type().FindField(element->first);
        if (list && list->getAt) return {component, list, element->second};
    }
    error = std::string(name.type) + " has no field \"" + std::string(name.field) + "\"";
    return {};
}

// "PATH:GameObject.activeSelf" and ".activeInHierarchy": whether an object is switched on, and
// whether it is on with all its parents. Read-only: scripts switch objects through the game.
constexpr std::string_view kObjectType = "GameObject";

// GameObject is not looked up as a component, so its two fields are answered here before
// ResolveField is reached.
engine::Inspector::Result GetObjectState(const engine::World& world, const FieldName& name) {
    std::string error;
    const engine::GameObject* object = ObjectPaths::Find(world, name.path, error);
    if (!object) return {std::nullopt, error};
    if (name.field == "activeSelf") return {object->activeSelf(), {}};
    if (name.field == "activeInHierarchy") return {object->activeInHierarchy(), {}};
    return {std::nullopt, "GameObject has no field \"" + std::string(name.field) + "\""};
}

engine::Inspector::Result GetField(const engine::World& world, const FieldName& name, std::string_view fullName) {
    if (name.type == kObjectType) return GetObjectState(world, name);
    std::string error;
    const FieldTarget target = ResolveField(world, name, error);
    if (!target.field) return {std::nullopt, error};
    const std::string quoted = "\"" + std::string(fullName) + "\"";
    if (target.element) {
        auto value = target.field->getAt(*target.component, *target.element);
        if (!value) return {std::nullopt, "index out of range in " + quoted};
        return {std::move(value), {}};
    }
    // A field may lack a getter, or its getter may give nothing; either way the reason points to
    // the parts.
    auto value = target.field->get ? target.field->get(*target.component) : std::nullopt;
    if (!value) return {std::nullopt, quoted + " has no single value (read its parts: .x, .count, [I])"};
    return {std::move(value), {}};
}

std::string SetField(const engine::World& world, const FieldName& name, std::string_view fullName,
                     const InspectValue& value) {
    // Tested before any lookup, so the name is refused even when no object is at the path.
    if (name.type == kObjectType) return "\"" + std::string(fullName) + "\" is read-only";
    std::string error;
    const FieldTarget target = ResolveField(world, name, error);
    if (!target.field) return error;
    // An element is refused even if the list itself has a setter.
    if (target.element || !target.field->set) return "\"" + std::string(fullName) + "\" is read-only";
    return target.field->set(*target.component, value);
}

}  // namespace

engine::Inspector::Result InspectableNames::Get(const engine::World& world, std::string_view name) {
    if (const auto field = SplitFieldName(name)) return GetField(world, *field, name);
    return engine::Inspector::Get(name);
}

std::string InspectableNames::Set(const engine::World& world, std::string_view name, const InspectValue& value) {
    if (const auto field = SplitFieldName(name)) return SetField(world, *field, name, value);
    return engine::Inspector::Set(name, value);
}
