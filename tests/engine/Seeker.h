#pragma once

#include <string>
#include <string_view>

#include "engine/content/ComponentType.h"
#include "engine/core/Component.h"

namespace enginetest {

// Journals in its Awake what it can see of the world at that moment: the object named `seek`
// and the probes at and below its own object.
class Seeker : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Seeker";
    static void Describe(engine::FieldSet<Seeker>& fields);

    std::string seek;

protected:
    void Awake() override;
};

}  // namespace enginetest
