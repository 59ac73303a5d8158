#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// While it is enabled, every button press that goes through plays the click (`soundName`) on the
// loaded sound players, so each button answers the finger.
class ButtonClickSound : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ButtonClickSound";
    static void Describe(engine::FieldSet<ButtonClickSound>& fields) { fields.Field("soundName", &ButtonClickSound::soundName); }

    std::string soundName = "Click";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int watcher_ = 0;
};
