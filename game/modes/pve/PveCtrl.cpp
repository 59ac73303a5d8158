/*
 * Turns bullet hits and physics steps into the end of a campaign level. Start refuses to run
 * without a chosen level; otherwise InitMode clears the counters and subscribes to hits, and
 * StartGame then switches the countdown on if the level is time-limited. From there a hit arrives
 * through NotifyHit and a step through FixedUpdate, and either can reach GameOver, which opens the
 * win or fail popup. The rules are read from LevelAsset::CurrentLevelAsset on each use, so
 * whatever changes that handle changes the rules at once.
 */
#include "game/modes/pve/PveCtrl.h"

#include <array>
#include <string>

#include "engine/core/Time.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pve/FightingUi.h"
#include "game/services/Tracking.h"
#include "game/ui/PopupHub.h"
#include "game/util/NumberFormat.h"

namespace Pve {
namespace {

const engine::RunState::Registration pveCtrlRunState("Pve::PveCtrl", [] { PveCtrl::Instance.Reset(); });

FightingUi* Hud() { return FightingUi::Instance.Get(); }

// The levels whose end is reported to analytics, won or lost.
bool IsTrackedLevel(int level) { return level == 1 || level == 3 || level == 5 || level == 10; }

}  // namespace

bool PveCtrl::IsShotLimit() {
    const auto& level = LevelAsset::CurrentLevelAsset;
    return level && level->allowShotLimit;
}

// The count is stored in either kind of level, but only a bullet-limited one shows it, as what
// remains: with shotLimit 10 and shot 4 the HUD reads "6".
void PveCtrl::SetShot(int shot) {
    _shot = shot;
    if (!IsShotLimit()) return;
    if (FightingUi* hud = Hud()) hud->UpdateProgress(std::to_string(LevelAsset::CurrentLevelAsset->shotLimit - _shot));
}

void PveCtrl::Awake() { Instance = this; }

void PveCtrl::Start() {
    if (!LevelAsset::CurrentLevelAsset) {
        engine::Log::Error("PveCtrl: no level is chosen, so the level's rules do not run");
        SetEnabled(false);
        return;
    }
    // InitMode leaves the countdown off, so StartGame has to come second; the other way round a
    // timed level would never count down.
    InitMode();
    StartGame();
}

void PveCtrl::StartGame() { _enableCounter = !IsShotLimit(); }

void PveCtrl::InitMode() {
    SetShot(0);
    _enableCounter = false;
    if (!IsShotLimit()) _timeLeft = static_cast<float>(LevelAsset::CurrentLevelAsset->timeLimit);
    // The reset has to precede the subscription, or it would drop this controller's own handler as
    // well.
    Pvp::PvpEventCtrl::ResetSubscriptions();
    Pvp::PvpEventCtrl::SubscribePlayerBulletHit(Pvp::PvpEventCtrl::HitHandler::Bind(this, &PveCtrl::OnPlayerBulletHit));
    if (FightingUi* hud = Hud()) hud->InitUi();
}

void PveCtrl::OnPlayerBulletHit(std::string_view, const Pvp::BulletHitEventArgs& hit) { NotifyHit(hit.Score); }

void PveCtrl::NotifyHit(int score) {
    const auto& level = LevelAsset::CurrentLevelAsset;
    if (!level) return;
    // A bullet still flying when the level ends lands here; counting it could change the settled
    // score or open a second settlement.
    if (_settled) {
        engine::Log::Info("PveCtrl: a shot result after the level ended is not counted");
        return;
    }
    // The shot is counted before the limit is compared, so with shotLimit 10 the tenth result ends
    // the level, even when it scores 0.
    SetShot(_shot + 1);
    totalScore += score;
    if (FightingUi* hud = Hud()) hud->UpdateScore(totalScore);
    if (level->allowShotLimit) {
        if (totalScore >= level->star3Cond || _shot >= level->shotLimit) GameOver();
    } else if (totalScore >= level->star3Cond) {
        // The countdown stops first, since FixedUpdate would otherwise run it to zero behind the
        // popup and call GameOver again.
        _enableCounter = false;
        GameOver();
    }
}

void PveCtrl::FixedUpdate() {
    if (IsShotLimit() || !_enableCounter) return;
    // The last step may pass zero: 0.01 seconds left and a step of 0.02 give -0.01. That remainder
    // is kept, and a continue adds its seconds to it.
    _timeLeft -= engine::Time::deltaTime();
    ShowTimeLeft();
    if (_timeLeft <= 0) {
        _enableCounter = false;
        GameOver();
    }
}

void PveCtrl::ShowTimeLeft() {
    FightingUi* hud = Hud();
    if (!hud) return;
    std::array<char, 32> seconds{};
    NumberFormat::N0(_timeLeft, seconds);
    hud->UpdateProgress(seconds.data());
}

// Needs a current level, as the handle is dereferenced directly. Running out of shots or time is
// not itself a loss: only the score decides, so with gameWinCond 50 a total of 50 opens the win
// popup and 49 the fail popup.
void PveCtrl::GameOver() {
    const LevelAsset& level = *LevelAsset::CurrentLevelAsset.Get();
    _settled = true;
    if (IsTrackedLevel(level.level)) Tracking::Tracking::Track("AcvPVELv" + std::to_string(level.level), "");
    PopupHub* hub = PopupHub::Instance.Get();
    if (!hub) return;
    if (totalScore < level.gameWinCond)
        hub->Open(PopupHub::kFailPopup);
    else
        hub->Open(PopupHub::kWinPopup);
}

void PveCtrl::RegisterInspectables() {
    using engine::Inspector;
    using engine::InspectValue;
    // Each name reads the loaded level's controller, and says so when there is none.
    const auto lookup = [](auto read) {
        // The controller is looked up at each read and not captured here, so one registration
        // serves every level loaded later.
        return [read](Inspector::Indices) {
            const PveCtrl* ctrl = Instance.Get();
            if (!ctrl) return Inspector::Result{std::nullopt, "no PveCtrl is loaded"};
            return Inspector::Result{read(*ctrl), {}};
        };
    };
    Inspector::RegisterLookup("PveCtrl.totalScore", lookup([](const PveCtrl& c) -> InspectValue { return c.totalScore; }),
                              [](Inspector::Indices, const InspectValue& value) -> std::string {
                                  PveCtrl* ctrl = Instance.Get();
                                  if (!ctrl) return "no PveCtrl is loaded";
                                  const std::optional<int> score = engine::InspectAsInt(value);
                                  if (!score) return "totalScore takes a whole number";
                                  // Writes the field alone: the HUD and the end-of-level checks
                                  // see the new total only when the next hit goes through
                                  // NotifyHit. An empty string returned means success.
                                  ctrl->totalScore = *score;
                                  return {};
                              });
    Inspector::RegisterLookup("PveCtrl.Shot", lookup([](const PveCtrl& c) -> InspectValue { return c.Shot(); }));
    Inspector::RegisterLookup("PveCtrl.TimeLeft", lookup([](const PveCtrl& c) -> InspectValue { return c.TimeLeft(); }));
    Inspector::RegisterLookup("PveCtrl.EnableCounter",
                              lookup([](const PveCtrl& c) -> InspectValue { return c.EnableCounter(); }));
    // Needs no controller, because IsShotLimit is static and reads only the current level.
    Inspector::Register("PveCtrl.IsShotLimit", [](Inspector::Indices) -> std::optional<InspectValue> { return IsShotLimit(); });
}

}  // namespace Pve
