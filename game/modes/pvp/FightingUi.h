#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/shooting/PvpEventCtrl.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/ProgressBar.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

namespace Pvp {

// The duel's heads-up display: for each side the running score, one marker per shot taken and
// the turn countdown bar (the duel controller sets the bars); between them the room's distance
// and the duel's wind. Names and avatars are filled by the elements' own identity sync, not here.
// Its content type is "PvpFightingUi", apart from the campaign's HUD.
class FightingUi : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PvpFightingUi";
    static void Describe(engine::FieldSet<FightingUi>& fields);

    // The HUD of the duel being played; set when it is created.
    static inline engine::Handle<FightingUi> Instance;

    // Read-outs
    // A new duel: both scores "0", every marker off, the room's distance ("1,200"), the wind speed
    // with one decimal and its arrow turned by minus the pointer direction about the screen normal.
    void Init();
    // One side's whole record: its total score and a marker on for each shot taken, hit or miss.
    void UpdatePlayerRecord(const std::vector<BulletHitEventArgs>& record);
    void UpdateRivalRecord(const std::vector<BulletHitEventArgs>& record);

    engine::Handle<uifw::Image> playerAvatar;
    engine::Handle<uifw::Text> playerName;
    engine::Handle<uifw::Text> playerScore;
    std::vector<engine::Handle<uifw::Toggle>> playerShots;
    engine::Handle<uifw::ProgressBar> playerCounter;
    engine::Handle<uifw::Image> rivalAvatar;
    engine::Handle<uifw::Text> rivalName;
    engine::Handle<uifw::Text> rivalScore;
    std::vector<engine::Handle<uifw::Toggle>> rivalShots;
    engine::Handle<uifw::ProgressBar> rivalCounter;
    engine::Handle<uifw::Text> distance;
    engine::Handle<uifw::Text> windText;
    engine::Handle<engine::Transform> windIcon;

protected:
    void Awake() override;
};

}  // namespace Pvp
