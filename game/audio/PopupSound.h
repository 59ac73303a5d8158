#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// On a popup: plays its sound (`soundName`: a win's fanfare, a prize's chime) when the popup
// first becomes active, that is as it opens.
class PopupSound : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PopupSound";
    static void Describe(engine::FieldSet<PopupSound>& fields) { fields.Field("soundName", &PopupSound::soundName); }

    std::string soundName;

protected:
    void Start() override;
};
