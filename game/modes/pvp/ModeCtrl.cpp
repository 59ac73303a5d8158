/*
 * Runs a duel as a loop of banner, turn and shot result. HandTurnTo opens a banner and switches
 * the view; the banner's hide action starts the turn and its timer; a shot, or the timer running
 * out, sends a hit event over PvpEventCtrl; and TakeShot records it and hands the turn to the
 * other side. The two records are the shared state: round label, end of the duel and result are
 * all computed from their sizes and scores. The loop ends when TakeShot finds the records full and
 * opens the settlement.
 */
#include "game/modes/pvp/ModeCtrl.h"

#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/modes/pvp/FightingUi.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/ui/PopupHub.h"

namespace Pvp {
namespace {

// These statics outlive a duel scene, so the run-state callback puts them back to their starting
// values.
const engine::RunState::Registration modeCtrlRunState("Pvp::ModeCtrl", [] {
    ModeCtrl::Instance.Reset();
    ModeCtrl::s_isPlayerFirst = false;
});

FightingUi* Hud() { return FightingUi::Instance.Get(); }
PopupHub* Hub() { return PopupHub::Instance.Get(); }

}  // namespace

void ModeCtrl::Describe(engine::FieldSet<ModeCtrl>& fields) {
    fields.Field("characterController", &ModeCtrl::characterController)
        .Field("_timerSetting", &ModeCtrl::_timerSetting)
        .Field("isPlayersTurn", &ModeCtrl::isPlayersTurn)
        .Field("_isTimmerEnabled", &ModeCtrl::_isTimmerEnabled)
        .Field("_timeLeft", &ModeCtrl::_timeLeft)
        .Method("PauseTimer", &ModeCtrl::PauseTimer)
        .Method("RestartTimer", &ModeCtrl::RestartTimer);
}

// The upper bound is exclusive: the draw is 0 or 1, and 0 means the player.
void ModeCtrl::RandomFirst() { s_isPlayerFirst = engine::Random::Range(0, 2) == 0; }

// The HUD's own Awake must have run by now, since Hud() finds it through the instance set there.
void ModeCtrl::Awake() {
    Instance = this;
    RandomFirst();
    playerRecord.clear();
    rivalRecord.clear();
    // Comes before the HUD's Init, which displays the wind speed and direction generated here.
    RoomManager::GenerateWindSpeed();
    if (FightingUi* hud = Hud()) hud->Init();
    else engine::Log::Error("ModeCtrl: no duel HUD is loaded before the controller; the duel plays without one");
    // Handlers left from an earlier duel are dropped first. The order matters: resetting after
    // Subscribe would remove this controller's handlers too, and no shot would be recorded.
    PvpEventCtrl::ResetSubscriptions();
    Subscribe();
}

void ModeCtrl::Subscribe() {
    PvpEventCtrl::SubscribePlayerBulletHit(PvpEventCtrl::HitHandler::Bind(this, &ModeCtrl::PlayerShootHandler));
    PvpEventCtrl::SubscribeRivalBulletHit(PvpEventCtrl::HitHandler::Bind(this, &ModeCtrl::RivalShootHandler));
    PvpEventCtrl::SubscribePlayerFire(PvpEventCtrl::FireHandler::Bind(this, &ModeCtrl::OnPlayerFire));
}

// The clock stops at the shot, not at the hit; otherwise it could run out while the bullet is in
// flight and send a miss on top of the real result.
void ModeCtrl::OnPlayerFire(std::string_view, const EventArgs&) { _isTimmerEnabled = false; }

void ModeCtrl::Start() { StartGame(); }

void ModeCtrl::StartGame() {
    isPlayersTurn = s_isPlayerFirst;
    HandTurnTo(isPlayersTurn);
}

// The banner and timer do not depend on the rig: without one the turn is still announced, only the
// view stays as it is.
void ModeCtrl::HandTurnTo(bool player) {
    AnnounceTurn(player);
    FpsController* rig = characterController.Get();
    if (!rig) return;
    if (player) rig->PlayerTurn();
    else rig->OpponentTurn();
}

void ModeCtrl::AnnounceTurn(bool player) {
    PopupHub* hub = Hub();
    if (!hub) return;
    // The duel scene may be gone by the time the banner has hidden: the actions hold it weakly.
    const engine::Handle<ModeCtrl> duel = this;
    // The round label is built now, after the last shot was recorded, so it already names the
    // coming shot.
    hub->OpenBanner(
        player ? PopupHub::kYourTurn : PopupHub::kRivalTurn, GetCurrentRound(),
        [duel, player] {
            ModeCtrl* ctrl = duel.Get();
            if (!ctrl) return;
            // Only the player's own turn locks the controls here; BeginTurn unlocks them under the
            // same condition, so the two have to change together.
            if (FpsController* rig = ctrl->characterController.Get(); rig && player) rig->DisableController();
            ctrl->PauseTimer();
        },
        [duel, player] {
            if (ModeCtrl* ctrl = duel.Get()) ctrl->BeginTurn(player);
        });
}

void ModeCtrl::BeginTurn(bool player) {
    isPlayersTurn = player;
    if (FpsController* rig = characterController.Get(); rig && player) rig->EnableController();
    RestartTimer();
}

void ModeCtrl::PauseTimer() { _isTimmerEnabled = false; }

void ModeCtrl::RestartTimer() {
    _isTimmerEnabled = true;
    _timeLeft = _timerSetting;
}

// isPlayersTurn picks both the bar that moves and the side charged with a timeout. With 5 of 20
// seconds left the bar is set to 0.25; on the last frame the fraction may be slightly below 0.
void ModeCtrl::Update() {
    if (!_isTimmerEnabled) return;
    _timeLeft -= engine::Time::deltaTime();
    const float fraction = _timeLeft / _timerSetting;
    if (FightingUi* hud = Hud()) {
        if (uifw::ProgressBar* bar = (isPlayersTurn ? hud->playerCounter : hud->rivalCounter).Get()) bar->SetValue(fraction);
    }
    if (fraction > 0) return;
    // A timeout travels over the same event as a real miss, so the shot handler records it with
    // score 0 and passes the turn on without a separate path.
    if (isPlayersTurn) PvpEventCtrl::NotifyPlayerBulletHit(false, 0);
    else PvpEventCtrl::NotifyRivalBulletHit(false, 0);
    _isTimmerEnabled = false;
}

void ModeCtrl::PlayerShootHandler(std::string_view, const BulletHitEventArgs& args) {
    TakeShot(playerRecord, args, &FightingUi::UpdatePlayerRecord, true);
}

void ModeCtrl::RivalShootHandler(std::string_view, const BulletHitEventArgs& args) {
    TakeShot(rivalRecord, args, &FightingUi::UpdateRivalRecord, false);
}

// The handlers differ only in the record, the HUD method and the side they pass in; playersShot
// names who has just shot, so its negation is the next side.
void ModeCtrl::TakeShot(std::vector<BulletHitEventArgs>& record, const BulletHitEventArgs& args,
                        void (FightingUi::*show)(const std::vector<BulletHitEventArgs>&), bool playersShot) {
    if (CheckGameOver()) {
        // A late result would start an eleventh turn over the settlement.
        engine::Log::Info("ModeCtrl: a shot result after the tenth shot is not recorded");
        return;
    }
    record.emplace_back(args.IsHit, args.Score);
    if (FightingUi* hud = Hud()) (hud->*show)(record);
    // Checked again because the shot just added may be the tenth, in which case no further banner
    // may open.
    if (CheckGameOver()) {
        GameOver();
        return;
    }
    HandTurnTo(!playersShot);
}

bool ModeCtrl::CheckGameOver() const { return playerRecord.size() + rivalRecord.size() == kShotsPerDuel; }

void ModeCtrl::GameOver() {
    if (FpsController* rig = characterController.Get()) rig->DisableController();
    _isTimmerEnabled = false;
    if (PopupHub* hub = Hub()) hub->Open(PopupHub::kPvpSettlement);
}

// After three shots the label is "2/2": 3 % 2 + 1 gives the second shot, 3 / 2 + 1 the second
// round.
std::string ModeCtrl::GetCurrentRound() const {
    const std::size_t shots = playerRecord.size() + rivalRecord.size();
    // ceil((shots + 1) / 2) in whole numbers.
    return std::to_string(shots % 2 + 1) + "/" + std::to_string(shots / 2 + 1);
}

int ModeCtrl::TotalScore(const std::vector<BulletHitEventArgs>& record) {
    int total = 0;
    for (const BulletHitEventArgs& shot : record) total += shot.Score;
    return total;
}

ModeCtrl::GameResult ModeCtrl::GetGameResult() const {
    const int player = TotalScore(playerRecord);
    const int rival = TotalScore(rivalRecord);
    if (rival < player) return GameResult::Win;
    if (rival == player) return GameResult::Draw;
    return GameResult::Fail;
}

}  // namespace Pvp
