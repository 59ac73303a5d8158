#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

namespace Pve {
struct LevelAsset;
}

namespace UiCtrl::Popup {

// The win settlement. As it is created it pays the level's coins, rates the score with stars,
// records them and unlocks the next level, before the player presses anything; the coins and
// the record are one store transaction.
class PveWinPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PveWinPopup";
    static void Describe(engine::FieldSet<PveWinPopup>& fields) {
        fields.Field("stageText", &PveWinPopup::stageText)
            .Field("finalScoreText", &PveWinPopup::finalScoreText)
            .Field("expText", &PveWinPopup::expText)
            .Field("starToggles", &PveWinPopup::starToggles)
            .Method("Leave", &PveWinPopup::Leave)
            .Method("Next", &PveWinPopup::Next);
    }

    // Buttons: back to the level selection, or on to the next level.
    void Leave();
    void Next();

    // The stars a total earns in a level: 0 to 3.
    static int Stars(int totalScore, const Pve::LevelAsset& level);

    engine::Handle<uifw::Text> stageText;
    engine::Handle<uifw::Text> finalScoreText;
    engine::Handle<uifw::Text> expText;  // "+" and the coins paid
    std::vector<engine::Handle<uifw::Toggle>> starToggles;

protected:
    void Awake() override;
};

}  // namespace UiCtrl::Popup
