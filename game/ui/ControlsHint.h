#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// On a HUD's Text: how to aim, fire and reload, naming the gamepad's buttons while a pad is in
// use and the player's own keys otherwise.
class ControlsHint : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ControlsHint";
    static void Describe(engine::FieldSet<ControlsHint>&) {}

    // The hint for the keys bound now, and for a pad.
    static std::string ForKeys();
    static constexpr std::string_view kForPad = "Hold RT to aim, let go to fire  \xC2\xB7  Left stick: steer  \xC2\xB7  B: back";

protected:
    void Update() override;
};
