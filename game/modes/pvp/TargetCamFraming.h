#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace Pvp {

// The rival's spotting camera: each time it is shown it turns to the duel target (the scene's
// ThirdPersonTargetControl) and narrows its view so that `frameHeight` metres at the target's
// distance fill the screen, wherever the room put the target. On the camera's object.
class TargetCamFraming : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TargetCamFraming";
    static void Describe(engine::FieldSet<TargetCamFraming>& fields) {
        fields.Field("frameHeight", &TargetCamFraming::frameHeight);
    }

    float frameHeight = 2.5f;

protected:
    void OnEnable() override;
};

}  // namespace Pvp
