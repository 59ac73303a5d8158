#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace Pvp {

// Puts the duel's targets at the current room's distance downrange when the scene loads: one
// scene layout serves every room. On the object that holds the targets ("Targets").
class RoomTargetDistance : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RoomTargetDistance";
    static void Describe(engine::FieldSet<RoomTargetDistance>&) {}

protected:
    // Without a current room, or with a room of no distance, the authored place stays, with a
    // line in the log.
    void Awake() override;
};

}  // namespace Pvp
