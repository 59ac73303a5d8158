#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shooting/PvpEventCtrl.h"

namespace Pve {

// The rules of the campaign level being played (LevelAsset::CurrentLevelAsset): counts the
// player's shots and score, runs the countdown of a time-limited level in the physics step, and
// ends the level when its limit is used up or the three-star score is reached by opening the
// win or fail settlement. Game over leaves it running: a continue from the fail settlement
// hands back bullets or seconds and play goes on with the same score.
class PveCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PveCtrl";
    static void Describe(engine::FieldSet<PveCtrl>& fields) {
        fields.Field("totalScore", &PveCtrl::totalScore)
            .Property("_shot", &PveCtrl::_shot, &PveCtrl::SetShot)
            .Field("_timeLeft", &PveCtrl::_timeLeft)
            .Field("_enableCounter", &PveCtrl::_enableCounter)
            .Method("StartGame", &PveCtrl::StartGame)
            .Method("NotifyHit", &PveCtrl::NotifyHit);
    }

    // The controller of the level being played; the one created last.
    static inline engine::Handle<PveCtrl> Instance;

    // The current level is bullet-limited (else time-limited); false with no level chosen.
    static bool IsShotLimit();

    // Shots counted; setting one in a bullet-limited level shows the bullets left on the HUD.
    int Shot() const { return _shot; }
    void SetShot(int shot);
    // Seconds left and whether the countdown runs; the fail settlement's continue sets them.
    float TimeLeft() const { return _timeLeft; }
    void SetTimeLeft(float seconds) { _timeLeft = seconds; }
    bool EnableCounter() const { return _enableCounter; }
    void SetEnableCounter(bool running) { _enableCounter = running; }

    // Play
    // One shot's result, a miss included (score 0).
    void NotifyHit(int score);
    // Runs the countdown in a time-limited level, stops it in a bullet-limited one.
    void StartGame();

    // "PveCtrl.totalScore" (settable), ".Shot", ".TimeLeft", ".EnableCounter", ".IsShotLimit".
    static void RegisterInspectables();

    int totalScore = 0;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void InitMode();
    void OnPlayerBulletHit(std::string_view sender, const Pvp::BulletHitEventArgs& hit);
    void ShowTimeLeft();
    void GameOver();

    int _shot = 0;
    float _timeLeft = 0;
    bool _enableCounter = false;
};

}  // namespace Pve
