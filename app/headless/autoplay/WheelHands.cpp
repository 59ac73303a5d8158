/*
 * Takes the day's free spin by pressing the menu's own buttons through MenuHands. Each press waits
 * for the state it needs: the popup shown, the wheel at its speed, the prize's card up. The
 * StepUntil waits carry a frame limit, and running out of it ends in false with a reason. Success
 * and `spun` are separate: with the spin already taken the result is true and spun stays false.
 */
#include "app/headless/autoplay/WheelHands.h"

#include <algorithm>

#include "app/headless/ScenarioRunner.h"
#include "app/headless/autoplay/MenuHands.h"
#include "engine/core/World.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/meta/wheel/Spinner.h"
#include "game/ui/PopupHub.h"
#include "uifw/popups/Popup.h"

namespace {

const std::string kWheelsName = "Fortune Wheel";
const std::string kWheelPrizeName = "Wheel Prize";
// The paths are built from the names above, which must stay first: constants in a file are
// initialised from top to bottom.
const std::string kFreeWheel = "Main Menu/Popups/" + kWheelsName + "/Free Wheel";
const std::string kPrizeOk = "Main Menu/Popups/" + kWheelPrizeName + "/OK";
constexpr int kWheelScreenFrames = 5 * script::kFramesPerSecond;
// The wheel runs up to its speed in about a second; stopped, it slows and rests within ten.
constexpr int kSpinUpFrames = 5 * script::kFramesPerSecond;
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
    hub->Open(PopupHub::kFortuneWheel);
    const MiniGame::FreeWheel* wheel = nullptr;
    // The wheel is looked up again at each check, as it may not exist until the popup is up; once
    // this succeeds, `wheel` is not null.
    if (!hands_.StepUntil([&] { return (wheel = engine::FindObjectOfType<MiniGame::FreeWheel>()) && IsWheelPopupShown(hands_, kWheelsName); },
                          kWheelScreenFrames)) {
        error = "the free wheel did not show within " + std::to_string(kWheelScreenFrames) + " frames";
        return false;
    }
    if (wheel->SpinsToday() == 0) {
        if (!hands_.Press(kFreeWheel + "/Spin", kWheelScreenFrames, error)) return false;
        // Stop takes once the wheel runs at its speed.
        hands_.WaitOutAd();
        const MiniGame::Spinner* spinner = wheel->spinner.Get();
        // The order matters: `||` stops at the first failure, so Stop is pressed only after the
        // spinner was found and seen running.
        if (!spinner || !hands_.StepUntil([&] { return spinner->IsRunning(); }, kSpinUpFrames) ||
            !hands_.Press(kFreeWheel + "/Stop", kWheelScreenFrames, error)) {
            // Press is handed `error` for its own reason, so this text fills in only when none is
            // there; that needs the caller to pass in an empty string.
            if (error.empty()) error = "the free wheel did not run up to its speed within " + std::to_string(kSpinUpFrames) + " frames";
            return false;
        }
        if (!hands_.StepUntil([&] { return IsWheelPopupShown(hands_, kWheelPrizeName); }, kComeToRestFrames)) {
            error = "the free wheel's prize did not show within " + std::to_string(kComeToRestFrames) + " frames";
            return false;
        }
        if (!hands_.Press(kPrizeOk, kWheelScreenFrames, error)) return false;
        // Set only after OK was pressed, so a failure on the way leaves it false even if the wheel
        // has turned.
        spun = true;
    }
    hands_.PutAwayPopups(nullptr, "");
    return true;
}
