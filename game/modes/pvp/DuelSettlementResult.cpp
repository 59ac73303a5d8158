#include "game/modes/pvp/DuelSettlementResult.h"

#include "game/audio/AudioManager.h"
#include "game/modes/pvp/ModeCtrl.h"

namespace Pvp {
namespace {

struct DuelResultLook {
    const char* words;
    engine::Color colour;
    const char* sound;  // none for a draw
};

DuelResultLook DuelResultLookOf(ModeCtrl::GameResult result) {
    switch (result) {
        case ModeCtrl::GameResult::Win:
            return {"Victory", {0.5f, 0.9f, 0.5f, 1}, "Victory"};
        case ModeCtrl::GameResult::Draw:
            return {"Draw", {0.95f, 0.85f, 0.4f, 1}, nullptr};
        case ModeCtrl::GameResult::Fail:
            break;
    }
    return {"Defeat", {0.95f, 0.45f, 0.4f, 1}, "Defeat"};
}

}  // namespace

void DuelSettlementResult::Start() {
    const ModeCtrl* duel = ModeCtrl::Instance.Get();
    if (!duel) return;
    const ModeCtrl::GameResult result = duel->GetGameResult();
    const DuelResultLook look = DuelResultLookOf(result);
    if (uifw::Text* shown = title.Get()) {
        shown->text = look.words;
        shown->color = look.colour;
    }
    if (engine::GameObject* claim = videoClaim.Get()) claim->SetActive(result != ModeCtrl::GameResult::Fail);
    if (look.sound) AudioManager::PlayIfPresent(look.sound);
}

}  // namespace Pvp
