#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

namespace UiCtrl::Popup {

// A duel turn banner ("PVP - Your Turn", "PVP - Rival’s Turn"): the turn openers write the
// round text ("2/3") into roundText; the avatar is the side's, filled by its identity sync.
class RoundPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RoundPopup";
    static void Describe(engine::FieldSet<RoundPopup>& fields) {
        fields.Field("roundText", &RoundPopup::roundText).Field("avatar", &RoundPopup::avatar);
    }

    engine::Handle<uifw::Text> roundText;
    engine::Handle<uifw::Image> avatar;
};

}  // namespace UiCtrl::Popup
