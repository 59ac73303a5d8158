#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/meta/wheel/Spinner.h"

namespace MiniGame {

// A wheel's two buttons, one at a time: Spin while the wheel is still, Stop while a spin runs
// and has not been stopped yet.
class WheelButtons : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WheelButtons";
    static void Describe(engine::FieldSet<WheelButtons>& fields) {
        fields.Field("spinner", &WheelButtons::spinner)
            .Field("spinButton", &WheelButtons::spinButton)
            .Field("stopButton", &WheelButtons::stopButton);
    }

    engine::Handle<Spinner> spinner;
    engine::Handle<engine::GameObject> spinButton;
    engine::Handle<engine::GameObject> stopButton;

protected:
    void Update() override;
};

}  // namespace MiniGame
