#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Probe.h"
#include "engine/content/ComponentType.h"
#include "engine/content/ContentTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace enginetest {

enum class Alertness { Calm, Wary, Alarmed };

// A stop on a patrol: a record that content describes field by field.
struct Waypoint {
    engine::Vector3 at;
    float pause = 0;
    static void Describe(engine::FieldSet<Waypoint>& fields);
};

// A component with a field of every kind content can set, for the loading and copying tests.
class FieldHolder : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FieldHolder";
    static void Describe(engine::FieldSet<FieldHolder>& fields);

    bool armed = false;
    int count = 0;
    float speed = 0;
    std::string title;
    engine::Vector3 offset;
    engine::Vector2 size;
    engine::Color tint;
    Alertness alertness = Alertness::Calm;
    engine::Handle<engine::GameObject> target;
    engine::Handle<Probe> partner;
    std::vector<engine::Handle<engine::GameObject>> targets;
    std::vector<int> scores;
    std::vector<Waypoint> route;
    engine::TemplateRef spawn;
};

}  // namespace enginetest

template <>
struct engine::EnumTraits<enginetest::Alertness> {
    static constexpr std::array<std::string_view, 3> names{"Calm", "Wary", "Alarmed"};
};
