#include "app/headless/autoplay/LevelAttempt.h"

#include <algorithm>
#include <cmath>

#include "app/headless/ScenarioRunner.h"
#include "app/headless/WidgetUse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/ui/PopupHub.h"
#include "game/modes/flow/SceneLoader.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Toggle.h"

namespace {

const std::string kLevelSelectionName = "PVE - Level Selection";
const std::string kLevelSelection = "Main Menu/Popups/" + kLevelSelectionName;
const std::string kLevelInfoStart = "Main Menu/Popups/PVE - Level Info/Start";
const std::string kLevelWinName = "PVE - Settlement Win";
const std::string kLevelFailName = "PVE - Settlement Fail";

// Generous bounds: a screen shows in well under a second, a level loads in a few frames, and no
// level keeps a player waiting ten minutes besides the player's own aiming. Past them the game
// is stuck, not slow.
constexpr int kLevelScreenFrames = 10 * script::kFramesPerSecond;
constexpr int kLevelFrames = 600 * script::kFramesPerSecond;
constexpr int kLateScoreFrames = 10 * script::kFramesPerSecond;  // the flight (6 s at half speed), then 2 s to the score
// A player who sees the clock about to run out lets go at once.
constexpr double kLevelHurrySeconds = 1;

std::string LevelEntryPath(int level) { return kLevelSelection + "/Levels/Content/Level " + std::to_string(level); }

}  // namespace

std::optional<AttemptResult> LevelAttempt::Play(const Pve::LevelAsset& level, std::string& error) {
    hands_.ResetFrames();
    shotsFired_ = 0;
    if (!StartLevel(level, error) || !ShootUntilSettled(error)) return std::nullopt;
    AwaitLateScores();
    AttemptResult result = ReadSettlement();
    if (!LeaveSettlement(level, error)) return std::nullopt;
    result.playSeconds = static_cast<double>(hands_.frames()) / script::kFramesPerSecond;
    return result;
}

// ---- Into the level ----------------------------------------------------------------------------

bool LevelAttempt::StartLevel(const Pve::LevelAsset& level, std::string& error) {
    // A fresh profile greets the player with the tutorial's cards, and the menu may show another
    // on the way back from a level; the player puts them away.
    hands_.PutAwayPopups(nullptr, kLevelSelectionName);
    const std::string entry = LevelEntryPath(level.level);
    const auto shown = hands_.ShownPopups();
    if (std::none_of(shown.begin(), shown.end(), [](const uifw::Popup* p) { return p->popupName() == kLevelSelectionName; })) {
        PopupHub* hub = PopupHub::Instance.Get();
        if (!hub) {
            error = "the main menu has no PopupHub to open the level selection";
            return false;
        }
        hub->Open(PopupHub::kLevelSelection);
    }
    if (!hands_.Press(entry, kLevelScreenFrames, error) || !hands_.Press(kLevelInfoStart, kLevelScreenFrames, error)) return false;
    const std::string scene = SceneLoader::PveSceneName(level.level);
    const bool playing = hands_.StepUntil(
        [&] {
            return Pve::PveCtrl::Instance.Get() && hands_.world().FindScene(scene) && !hands_.world().IsLoadingScene() &&
                   engine::FindObjectOfType<BulletDemo>() && GameManager::single().isFire;
        },
        kLevelScreenFrames);
    if (!playing) error = "\"" + scene + "\" did not start playing within " + std::to_string(kLevelScreenFrames) + " frames";
    return playing;
}

// ---- The shots ---------------------------------------------------------------------------------

bool LevelAttempt::ShootUntilSettled(std::string& error) {
    // The bound is on the game, not on the player: each shot's aiming time is added to it, so
    // that however slow a player the skill makes, only a stuck level runs out of it.
    long lastFrame = hands_.frames() + kLevelFrames;
    const auto over = [&] { return Settled() || hands_.frames() >= lastFrame; };
    const auto mayGoOn = [&] { return !Settled(); };
    const auto hurry = [&] {
        const Pve::PveCtrl* ctrl = Pve::PveCtrl::Instance.Get();
        return ctrl && !Pve::PveCtrl::IsShotLimit() && ctrl->TimeLeft() < kLevelHurrySeconds + player_.ReactionSeconds();
    };
    while (!over()) {
        // The rifle is given back once the bullet's camera has gone; the player also waits for
        // the last shot's score to come in before taking the next.
        const Pve::PveCtrl* ctrl = Pve::PveCtrl::Instance.Get();
        if (!GameManager::single().isFire || (ctrl && ctrl->Shot() < shotsFired_)) {
            hands_.Step();
            continue;
        }
        const long aimingFrom = hands_.frames();
        const auto outcome = shot_.Take(mayGoOn, hurry, error);
        lastFrame += hands_.frames() - aimingFrom;
        if (!outcome) return false;
        if (*outcome == RifleShot::Outcome::Released) ++shotsFired_;
    }
    if (Settled()) return true;
    error = "the level did not end within " + std::to_string(kLevelFrames / script::kFramesPerSecond) +
            " s of play besides the player's aiming";
    return false;
}

// ---- The settlement ----------------------------------------------------------------------------

// The settlement opened last that is still showing: a score that comes in after the level has
// ended can open a second one over the first.
uifw::Popup* LevelAttempt::LatestSettlement() const {
    uifw::Popup* latest = nullptr;
    for (uifw::Popup* popup : hands_.ShownPopups())
        if (popup->popupName() == kLevelWinName || popup->popupName() == kLevelFailName) latest = popup;
    return latest;
}

bool LevelAttempt::Settled() const { return LatestSettlement() != nullptr; }

// A shot fired just before a time limit ran out still scores after the settlement has opened;
// the player waits for it and reads the settlement that is on top then.
void LevelAttempt::AwaitLateScores() {
    hands_.StepUntil(
        [&] {
            const Pve::PveCtrl* ctrl = Pve::PveCtrl::Instance.Get();
            return !ctrl || ctrl->Shot() >= shotsFired_;
        },
        kLateScoreFrames);
}

AttemptResult LevelAttempt::ReadSettlement() const {
    AttemptResult result;
    const uifw::Popup* settlement = LatestSettlement();
    result.won = settlement && settlement->popupName() == kLevelWinName;
    if (const Pve::PveCtrl* ctrl = Pve::PveCtrl::Instance.Get()) result.score = ctrl->totalScore;
    if (!result.won) return result;
    for (int star = 1; star <= 3; ++star)
        if (const engine::Transform* object = settlement->transform().Find("Stars/Star " + std::to_string(star)))
            if (const auto* toggle = object->gameObject().GetComponent<uifw::Toggle>(); toggle && toggle->isOn())
                ++result.stars;
    return result;
}

// Leave on the latest settlement, once it takes the finger; the settlements under it and any
// card over it are put away first.
bool LevelAttempt::LeaveSettlement(const Pve::LevelAsset& level, std::string& error) {
    const std::string scene = SceneLoader::PveSceneName(level.level);
    bool pressed = false;
    const bool left = hands_.StepUntil(
        [&] {
            if (pressed) return !hands_.world().FindScene(scene) && !hands_.world().IsLoadingScene();
            const uifw::Popup* settlement = LatestSettlement();
            if (!settlement) return false;
            hands_.PutAwayPopups(settlement, kLevelSelectionName);
            if (const engine::Transform* leave = settlement->transform().Find("Leave"))
                pressed = WidgetUse::PressButton(leave->gameObject()).empty();
            return false;
        },
        kLevelScreenFrames);
    if (!left)
        error = "the settlement was not left, or \"" + scene + "\" not unloaded, within " + std::to_string(kLevelScreenFrames) +
                " frames";
    return left;
}
