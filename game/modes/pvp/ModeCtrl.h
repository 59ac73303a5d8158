#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/modes/pvp/FpsController.h"
#include "game/shooting/PvpEventCtrl.h"

namespace Pvp {

class FightingUi;

// The rules of one duel: ten shots in strict alternation between the player and the rival, five
// each, the first shooter drawn at random. Each turn opens with its banner and lasts at most
// _timerSetting seconds; a turn that runs out is a miss. After the tenth shot the higher total
// wins and the settlement opens. Created once per duel scene, after the duel's HUD (it sets the
// HUD up), so the HUD comes before it in the scene.
class ModeCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ModeCtrl";
    static void Describe(engine::FieldSet<ModeCtrl>& fields);

    // Always from the player's side.
    enum class GameResult { Win = 0, Draw = 1, Fail = 2 };

    // Shots in a whole duel, both sides together.
    static constexpr std::size_t kShotsPerDuel = 10;

    // The running duel's controller, set when it is created.
    static inline engine::Handle<ModeCtrl> Instance;
    // The rival's difficulty level; nothing changes it.
    static inline int aiLevel = 1;
    // Whether the player shoots first in the current duel.
    static inline bool s_isPlayerFirst = false;

    // The duel
    // Draws the first shooter: either side with probability one half.
    static void RandomFirst();
    // The first banner and the first side's rig, once the controller is first active.
    void StartGame();
    // The turn timer: paused while a banner shows, restarted full when it has hidden.
    void PauseTimer();
    void RestartTimer();

    // Turns
    // Opens the side's banner with the round of the next shot: while it shows the timer is paused
    // (and the player's controls are off before the player's turn); once hidden the turn begins.
    // Nothing without a hub or such a banner.
    void AnnounceTurn(bool player);
    // The turn is the player's or the rival's from now: the timer restarts full, and for the
    // player's turn the rig's aiming and rifle come back on.
    void BeginTurn(bool player);

    // Shot results from the bus. A result after the tenth is not recorded.
    void PlayerShootHandler(std::string_view sender, const BulletHitEventArgs& args);
    void RivalShootHandler(std::string_view sender, const BulletHitEventArgs& args);

    // Outcome
    // True exactly when both records together hold all ten shots.
    bool CheckGameOver() const;
    // The player can no longer shoot, the timer stops and the settlement opens.
    void GameOver();
    // "shot of the round/round" for the next shot: "1/1", "2/1", "1/2", ... "2/5".
    std::string GetCurrentRound() const;
    // Win when the player's total score is above the rival's, Draw when equal, Fail otherwise.
    GameResult GetGameResult() const;
    // The sum of a record's scores; misses count 0.
    static int TotalScore(const std::vector<BulletHitEventArgs>& record);

    // "ModeCtrl.s_isPlayerFirst", ".aiLevel", ".playerRecord.count", ".rivalRecord.count",
    // ".playerRecord[I].Score" and ".IsHit" (and the rival's), ".isPlayersTurn", "._isTimmerEnabled",
    // "._timeLeft" and ".GetGameResult" ("Win", "Draw" or "Fail");
    // read-only, failing while no duel is loaded (the statics excepted).
    static void RegisterInspectables();

    engine::Handle<FpsController> characterController;
    // Each side's shot results in order: copies made on arrival, never the bus's own objects.
    std::vector<BulletHitEventArgs> playerRecord;
    std::vector<BulletHitEventArgs> rivalRecord;

    float _timerSetting = 20;    // seconds in one turn
    bool isPlayersTurn = false;  // whose turn the timer and the countdown bars refer to
    bool _isTimmerEnabled = false;
    float _timeLeft = 0;  // seconds left in the current turn

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Subscribe();
    void OnPlayerFire(std::string_view sender, const EventArgs& args);
    // The banner of the side to shoot next, then the view to that side.
    void HandTurnTo(bool player);
    // Records one side's shot, shows that side's record and hands the turn over, or ends the
    // duel at the tenth.
    void TakeShot(std::vector<BulletHitEventArgs>& record, const BulletHitEventArgs& args,
                  void (FightingUi::*show)(const std::vector<BulletHitEventArgs>&), bool playersShot);
};

}  // namespace Pvp
