#include "app/headless/autoplay/WheelHands.h"

#include <algorithm>

#include "app/headless/ScenarioRunner.h"
#include "app/headless/autoplay/MenuHands.h"
#include "engine/core/World.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/ui/PopupHub.h"
#include "uifw/popups/Popup.h"

namespace {

const std::string kWheelsName = "Fortune Wheel";
const std::string kWheelPrizeName = "Wheel Prize";
const std::string kFreeWheel = "Main Menu/Popups/" + kWheelsName + "/Free Wheel";
const std::string kPrizeOk = "Main Menu/Popups/" + kWheelPrizeName + "/OK";
constexpr int kWheelScreenFrames = 5 * script::kFramesPerSecond;
// The wheel speeds up for about a second before Stop takes; it slows and rests within ten.
constexpr int kSpinUpFrames = 3 * script::kFramesPerSecond / 2;
constexpr int kComeToRestFrames = 20 * script::kFramesPerSecond;

bool IsWheelPopupShown(const MenuHands& hands, const std::string& name) {
    const auto shown = hands.ShownPopups();
    return std::any_of(shown.begin(), shown.end(), [&](const uifw::Popup* p) { return p->popupName() == name; });
}

}  // namespace

bool WheelHands::SpinFreeWheel(bool& spun, std::string& error) {
    spun = false;
    hands_.PutAwayPopups(nullptr, kWheelsName);
    PopupHub* hub = PopupHub::Instance.Get();
    if (!hub) {
        error = "the main menu has no PopupHub to open the wheels";
        return false;
    }
    hub->OpenFortuneWheel();
    const MiniGame::FreeWheel* wheel = nullptr;
    if (!hands_.StepUntil([&] { return (wheel = engine::FindObjectOfType<MiniGame::FreeWheel>()) && IsWheelPopupShown(hands_, kWheelsName); },
                          kWheelScreenFrames)) {
        error = "the free wheel did not show within " + std::to_string(kWheelScreenFrames) + " frames";
        return false;
    }
    if (wheel->SpinsToday() == 0) {
        if (!hands_.Press(kFreeWheel + "/Spin", kWheelScreenFrames, error)) return false;
        hands_.StepUntil([] { return false; }, kSpinUpFrames);
        if (!hands_.Press(kFreeWheel + "/Stop", kWheelScreenFrames, error)) return false;
        if (!hands_.StepUntil([&] { return IsWheelPopupShown(hands_, kWheelPrizeName); }, kComeToRestFrames)) {
            error = "the free wheel's prize did not show within " + std::to_string(kComeToRestFrames) + " frames";
            return false;
        }
        if (!hands_.Press(kPrizeOk, kWheelScreenFrames, error)) return false;
        spun = true;
    }
    hands_.PutAwayPopups(nullptr, "");
    return true;
}
