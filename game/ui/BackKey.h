#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "uifw/widgets/ButtonBinding.h"

// Escape, the phone's back key: closes the topmost popup, animated, unless the popup says only
// its own buttons close it; with none open calls what the menu binds to going back (leaving the
// training range, pausing a level).
class BackKey : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BackKey";
    static void Describe(engine::FieldSet<BackKey>& fields) { fields.Field("onBack", &BackKey::onBack); }

    static constexpr std::string_view kKey = "Escape";

    std::vector<uifw::ButtonBinding> onBack;

protected:
    void Update() override;
};
