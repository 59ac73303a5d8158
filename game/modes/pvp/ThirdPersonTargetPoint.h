#pragma once

#include <array>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace Pvp {

// One place on the duel target where a rival's shot can land: the difficulty level it belongs to
// and what a shot there scores. A level's strength is the spread of its points' scores, since
// the rival picks one of its level's points at random.
class ThirdPersonTargetPoint : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ThirdPersonTargetPoint";
    static void Describe(engine::FieldSet<ThirdPersonTargetPoint>& fields) {
        fields.Field("aidiffcuties", &ThirdPersonTargetPoint::aidiffcuties)
            .Field("thirdPersonScore", &ThirdPersonTargetPoint::thirdPersonScore);
    }

    enum class Aidiffcuties : int {
        LEVELONE = 0,
        LEVELTWO = 1,
        LEVELTHREE = 2,
        LEVELFOUR = 3,
        LEVELFIVE = 4,
        LEVELSIX = 5,
        LEVELSEVEN = 6,
    };
    static constexpr int kLevelCount = 7;

    Aidiffcuties aidiffcuties = Aidiffcuties::LEVELONE;
    int thirdPersonScore = 0;
};

}  // namespace Pvp

template <>
struct engine::EnumTraits<Pvp::ThirdPersonTargetPoint::Aidiffcuties> {
    static constexpr std::array<std::string_view, Pvp::ThirdPersonTargetPoint::kLevelCount> names{
        "LEVELONE", "LEVELTWO", "LEVELTHREE", "LEVELFOUR", "LEVELFIVE", "LEVELSIX", "LEVELSEVEN"};
};
