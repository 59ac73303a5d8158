#pragma once

#include <string>
#include <string_view>

#include "engine/inspect/Inspector.h"

namespace engine {
class World;
}

// The values a script names: "OBJECTPATH:Component.field" for a field that a component type
// describes ("field.count", "field[I]" and a vector's ".x/.y/.z" included), anything else an
// inspector name ("GameData.Coins").
class InspectableNames {
public:
    static engine::Inspector::Result Get(const engine::World& world, std::string_view name);
    static std::string Set(const engine::World& world, std::string_view name, const engine::InspectValue& value);
};
