#include "game/ui/SoundCaptions.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/data/AccessibilitySettings.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/ScoreCall.h"

std::string SoundCaptions::ScoreCallWords(int points) {
    return "Score call: " + std::to_string(points) + (points == 1 ? " point" : " points");
}

std::string SoundCaptions::TurnEndWords(bool playersTurn, bool timeRanOut) {
    if (!playersTurn) return "The rival's turn is over";
    return timeRanOut ? "Time is up: your turn is over" : "Your turn is over";
}

void SoundCaptions::OnEnable() {
    scoreWatcher_ = ScoreCall::AddWatcher([this](int points) {
        if (!InDuel()) Say(ScoreCallWords(points));
    });
    hitWatcher_ = Pvp::PvpEventCtrl::AddPlayerHitWatcher([this](const Pvp::BulletHitEventArgs& shot) {
        if (!InDuel() && (!shot.IsHit || shot.Score <= 0)) Say(std::string(kMissWords));
    });
}

void SoundCaptions::OnDisable() {
    ScoreCall::RemoveWatcher(scoreWatcher_);
    Pvp::PvpEventCtrl::RemovePlayerHitWatcher(hitWatcher_);
}

void SoundCaptions::Update() {
    SayTurnsEnded();
    if (hideAt_ >= 0 && engine::Time::unscaledTime() >= hideAt_) {
        hideAt_ = -1;
        if (uifw::Text* shown = line.Get()) shown->text.clear();
    }
}

bool SoundCaptions::InDuel() { return static_cast<bool>(Pvp::ModeCtrl::Instance); }

// A turn ends with its side's shot recorded, a turn that ran out of time as a miss.
void SoundCaptions::SayTurnsEnded() {
    const Pvp::ModeCtrl* duel = Pvp::ModeCtrl::Instance.Get();
    if (!duel) {
        seenPlayerShots_ = seenRivalShots_ = 0;
        return;
    }
    seenPlayerShots_ = std::min(seenPlayerShots_, duel->playerRecord.size());  // a new duel's records
    seenRivalShots_ = std::min(seenRivalShots_, duel->rivalRecord.size());
    const bool timeRanOut = duel->_timeLeft <= 0;
    if (seenPlayerShots_ < duel->playerRecord.size()) Say(TurnEndWords(true, timeRanOut));
    if (seenRivalShots_ < duel->rivalRecord.size()) Say(TurnEndWords(false, timeRanOut));
    seenPlayerShots_ = duel->playerRecord.size();
    seenRivalShots_ = duel->rivalRecord.size();
}

void SoundCaptions::Say(std::string words) {
    if (!AccessibilitySettings::Captions()) return;
    if (uifw::Text* shown = line.Get()) shown->text = std::move(words);
    hideAt_ = engine::Time::unscaledTime() + kShownSeconds;
}
