/*
 * Compares the wheel's count with the shown words on every Update, so the button also changes when
 * a new day begins without a press.
 */
#include "game/meta/wheel/FreeSpinLabel.h"

#include "game/meta/wheel/FreeWheel.h"

namespace MiniGame {

const char* FreeSpinLabel::LabelFor(int spinsToday) {
    if (spinsToday <= 0) return "Spin";
    return spinsToday < FreeWheel::kSpinsPerDay ? "Spin (video)" : "Tomorrow";
}

void FreeSpinLabel::Update() {
    const FreeWheel* free = wheel.Get();
    uifw::Text* shown = label.Get();
    if (!free || !shown) return;
    const char* words = LabelFor(free->SpinsToday());
    if (shown->text != words) shown->text = words;
}

}  // namespace MiniGame
