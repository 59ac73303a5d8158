/*
 * Polls the spinner once a frame and matches both buttons to its state; without a spinner the
 * buttons stay as they are.
 */
#include "game/meta/wheel/WheelButtons.h"

namespace MiniGame {
namespace {

void ShowWheelButton(const engine::Handle<engine::GameObject>& button, bool shown) {
    // Writes only on a change, so an unchanged state costs no SetActive call.
    if (engine::GameObject* object = button.Get(); object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void WheelButtons::Update() {
    const Spinner* wheel = spinner.Get();
    if (!wheel) return;
    ShowWheelButton(spinButton, !wheel->IsSpinning());
    ShowWheelButton(stopButton, wheel->IsSpinning() && !wheel->IsStopping());
}

}  // namespace MiniGame
