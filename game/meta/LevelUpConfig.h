#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Text.h"

// On the level-up window: shows itself when it first becomes active; its close button hides it.
// It says the level reached and the diamonds that pays.
class LevelUpConfig : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelUpConfig";
    static void Describe(engine::FieldSet<LevelUpConfig>& fields) {
        fields.Field("diamondText", &LevelUpConfig::diamondText)
            .Field("levelText", &LevelUpConfig::levelText)
            .Method("CloseWin", &LevelUpConfig::CloseWin);
    }

    // Bound to the close button: hides the window, animated.
    void CloseWin();

    engine::Handle<uifw::Text> diamondText;  // "+N", the diamonds won
    engine::Handle<uifw::Text> levelText;    // "You reached level 5"
    engine::Handle<uifw::Popup> uiPopup;     // found on the window itself

protected:
    void Start() override;
};
