#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace UiCtrl::Popup {

// The room selection screen: the banner advertisement shows while it is open.
class RoomSelectPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RoomSelectPopup";
    static void Describe(engine::FieldSet<RoomSelectPopup>& fields) {
        fields.Method("ShowBanner", &RoomSelectPopup::ShowBanner).Method("HideBanner", &RoomSelectPopup::HideBanner);
    }

    // Bound to the popup's show and hide.
    void ShowBanner();
    void HideBanner();

protected:
    void Awake() override;
};

}  // namespace UiCtrl::Popup
