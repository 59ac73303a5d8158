/*
 * Dresses the settlement once, at Start, from the result held by ModeCtrl. DuelResultLookOf maps
 * that result to words, colour and sound, and Start applies them; with no duel loaded the elements
 * keep the look they were given in the scene.
 */
#include "game/modes/pvp/DuelSettlementResult.h"

#include "game/audio/AudioManager.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/ui/HudPalette.h"

namespace Pvp {
namespace {

struct DuelResultLook {
    const char* words;
    HudPalette::Role colour;
    const char* sound;  // none for a draw
};

DuelResultLook DuelResultLookOf(ModeCtrl::GameResult result) {
    switch (result) {
        case ModeCtrl::GameResult::Win:
            return {"Victory", HudPalette::Role::Victory, "Victory"};
        case ModeCtrl::GameResult::Draw:
            return {"Draw", HudPalette::Role::Draw, nullptr};
        // Leaves the switch for the return below it, which also serves any value outside the enum,
        // so a look is always returned.
        case ModeCtrl::GameResult::Fail:
            break;
    }
    return {"Defeat", HudPalette::Role::Defeat, "Defeat"};
}

}  // namespace

void DuelSettlementResult::Start() {
    const ModeCtrl* duel = ModeCtrl::Instance.Get();
    if (!duel) return;
    const ModeCtrl::GameResult result = duel->GetGameResult();
    const DuelResultLook look = DuelResultLookOf(result);
    if (uifw::Text* shown = title.Get()) {
        shown->text = look.words;
        shown->color = HudPalette::Of(look.colour);
    }
    // Only a defeat hides the claim; a draw keeps it.
    if (engine::GameObject* claim = videoClaim.Get()) claim->SetActive(result != ModeCtrl::GameResult::Fail);
    if (look.sound) AudioManager::PlayIfPresent(look.sound);
}

}  // namespace Pvp
