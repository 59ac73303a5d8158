#pragma once

#include <array>
#include <string_view>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

enum class TimeOfDay { Morning, Noon, Dusk };
enum class Weather { Clear, Overcast, Haze };

template <>
struct EnumTraits<TimeOfDay> {
    static constexpr std::array<std::string_view, 3> names{"morning", "noon", "dusk"};
};
template <>
struct EnumTraits<Weather> {
    static constexpr std::array<std::string_view, 3> names{"clear", "overcast", "haze"};
};

// How a scene looks: the sun's height and colour by the time of day, the sky and the distance
// haze by the weather, and how far grass and leaves sway, and which way. Only the picture: the
// rules (the wind a bullet feels, what can be seen through a scope) do not read it.
class Environment : public Component {
public:
    static constexpr std::string_view kTypeName = "Environment";
    static void Describe(FieldSet<Environment>& fields);

    TimeOfDay timeOfDay = TimeOfDay::Noon;
    Weather weather = Weather::Clear;
    float sway = 0.3f;             // 0 still air to 1 a gale
    float swayDirection = 90;      // degrees about up, toward which the tops lean (0 is +z)
};

}  // namespace engine
