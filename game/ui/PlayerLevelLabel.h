#pragma once

#include <string_view>

#include "engine/core/Component.h"

// The player's level on the Text of its object ("LV.3"), rewritten only when the level changes.
class PlayerLevelLabel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PlayerLevelLabel";

protected:
    void Update() override;

private:
    int shown_ = -1;
};
