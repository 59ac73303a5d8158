#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/LevelAsset.h"
#include "uifw/widgets/Text.h"

namespace UiCtrl::Popup {

// A level's card: its title, its goal, the scores of its three stars, the coins a win pays, the
// scope it recommends (through which its targets show large enough to aim at), and the button
// that starts it.
class LevelInfoPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelInfoPopup";
    static void Describe(engine::FieldSet<LevelInfoPopup>& fields) {
        fields.Field("stageText", &LevelInfoPopup::stageText)
            .Field("description", &LevelInfoPopup::description)
            .Field("star1Desc", &LevelInfoPopup::star1Desc)
            .Field("star2Desc", &LevelInfoPopup::star2Desc)
            .Field("star3Desc", &LevelInfoPopup::star3Desc)
            .Field("rewardText", &LevelInfoPopup::rewardText)
            .Field("scopeAdvice", &LevelInfoPopup::scopeAdvice)
            .Method("StartGame", &LevelInfoPopup::StartGame);
    }

    // The start button: asks the menu to go to the level (the menu reads the current level once
    // this has returned), makes it current and puts the selection and this card away.
    void StartGame();

    Pve::LevelRef levelData;  // set by PopupHub::OpenLevelInfo before the show
    engine::Handle<uifw::Text> stageText;
    engine::Handle<uifw::Text> description;
    engine::Handle<uifw::Text> star1Desc;
    engine::Handle<uifw::Text> star2Desc;
    engine::Handle<uifw::Text> star3Desc;
    engine::Handle<uifw::Text> rewardText;   // "+100", beside a coin
    engine::Handle<uifw::Text> scopeAdvice;  // "Recommended: 4x Scope"

protected:
    void Start() override;
};

}  // namespace UiCtrl::Popup
