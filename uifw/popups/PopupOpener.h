#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace uifw {

// A button's way to open a popup of the catalogue by name over what is shown (a sub-page of a
// popup, such as the controls of the settings).
class PopupOpener : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PopupOpener";
    static void Describe(engine::FieldSet<PopupOpener>& fields) {
        fields.Field("popupName", &PopupOpener::popupName).Method("Open", &PopupOpener::Open);
    }

    void Open();

    std::string popupName;
};

}  // namespace uifw
