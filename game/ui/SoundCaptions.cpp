/*
 * Puts short captions of game events on one text line. Outside a duel, two watchers added on
 * enabling caption score calls and misses; in a duel they stay quiet, and Update compares the shot
 * records with the counts it saw last. Both ways end in Say, which writes the line and starts its
 * time, and Update clears the line once that time is up.
 */
#include "game/ui/SoundCaptions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/data/AccessibilitySettings.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/ScoreCall.h"
#include "uifw/widgets/ShowText.h"

std::string_view SoundCaptions::ScoreCallPattern(int points) {
    return points == 1 ? "Score call: {0} point" : "Score call: {0} points";
}

std::string_view SoundCaptions::TurnEndWords(bool playersTurn, bool timeRanOut) {
    if (!playersTurn) return "The rival's turn is over";
    return timeRanOut ? "Time is up: your turn is over" : "Your turn is over";
}

void SoundCaptions::OnEnable() {
    scoreWatcher_ = ScoreCall::AddWatcher([this](int points) {
        if (!InDuel()) Say(ScoreCallPattern(points), {std::to_string(points)});
    });
    hitWatcher_ = Pvp::PvpEventCtrl::AddPlayerHitWatcher([this](const Pvp::BulletHitEventArgs& shot) {
        // A shot that hit but scored 0 is captioned as a miss too.
        if (!InDuel() && (!shot.IsHit || shot.Score <= 0)) Say(kMissWords);
    });
}

void SoundCaptions::OnDisable() {
    // Both watchers capture this component, so they must not outlive its enabled time.
    ScoreCall::RemoveWatcher(scoreWatcher_);
    Pvp::PvpEventCtrl::RemovePlayerHitWatcher(hitWatcher_);
}

void SoundCaptions::Update() {
    SayTurnsEnded();
    shownFor_.ClearWhenDue(line);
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
    // Both captions share one line, so if both records grew since the last look, the rival's words
    // replace the player's.
    if (seenRivalShots_ < duel->rivalRecord.size()) Say(TurnEndWords(false, timeRanOut));
    // The counts move on even with captions off, so switching them on does not announce turns
    // already over.
    seenPlayerShots_ = duel->playerRecord.size();
    seenRivalShots_ = duel->rivalRecord.size();
}

void SoundCaptions::Say(std::string_view pattern, std::vector<std::string> arguments) {
    if (!AccessibilitySettings::Captions()) return;
    uifw::SayText(line, std::string(pattern), std::move(arguments));
    shownFor_.Shown(kShownSeconds);
}
