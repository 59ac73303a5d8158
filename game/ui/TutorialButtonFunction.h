#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// On each tutorial popup's root: what its buttons do. Each closes its own popup with the
// animated hide, and the campaign and arsenal buttons lead to their screen first.
class TutorialButtonFunction : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TutorialButtonFunction";
    static void Describe(engine::FieldSet<TutorialButtonFunction>& fields) {
        fields.Method("PveTutorialButton", &TutorialButtonFunction::PveTutorialButton)
            .Method("PvpTutorialButton", &TutorialButtonFunction::PvpTutorialButton)
            .Method("ShopTutorialButton", &TutorialButtonFunction::ShopTutorialButton)
            .Method("TutData", &TutorialButtonFunction::TutData);
    }

    // Closes, and opens the level selection: a level is chosen there before the campaign can go
    // to one ("Go To PVE" with no level chosen would load nothing).
    void PveTutorialButton();
    // Closes.
    void PvpTutorialButton();
    // Sends "Go To Arsenal", closes, and tells the menu that the arsenal is the open page (without
    // sending its event again).
    void ShopTutorialButton();
    // Advances the persisted tutorial step by one.
    void TutData();

private:
    void HideOwnPopup();
};
