/*
 * Captions the duel's shots from two sources that meet in Say. Scoring shots arrive through a
 * ScoreCall watcher, while shots that scored nothing are found by Update in the duel's records. A
 * scoring shot met in the records only moves the count on, so it is not captioned twice.
 */
#include "game/modes/pvp/ShotCallCaption.h"

#include <algorithm>

#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/ShotMarkPictures.h"
#include "game/shooting/ScoreCall.h"
#include "uifw/widgets/ShowText.h"

namespace Pvp {

std::string ShotCallCaption::Words(bool playersShot, int points) {
    const std::string side = playersShot ? "You: " : "Rival: ";
    if (points <= 0) return side + "miss";
    return side + std::to_string(points) + (points == 1 ? " point" : " points");
}

// A call is of the shot of the side whose turn it is.
void ShotCallCaption::OnEnable() {
    // The watcher captures `this`, so its id is kept for OnDisable to remove it before the
    // component goes away.
    watcher_ = ScoreCall::AddWatcher([this](int points) {
        const ModeCtrl* duel = ModeCtrl::Instance.Get();
        if (duel) Say(Words(duel->isPlayersTurn, points));
    });
}

void ShotCallCaption::OnDisable() { ScoreCall::RemoveWatcher(watcher_); }

void ShotCallCaption::Update() {
    SayMissesRecorded();
    shownFor_.ClearWhenDue(caption);
}

// A shot that scored nothing made no call: its record says it.
void ShotCallCaption::SayMissesRecorded() {
    const ModeCtrl* duel = ModeCtrl::Instance.Get();
    if (!duel) return;
    // When a record has shrunk the count falls with it: 5 shots seen against an empty record gives
    // 0, and the new duel's first shot is looked at again.
    seenPlayerShots_ = std::min(seenPlayerShots_, duel->playerRecord.size());  // a new duel's records
    seenRivalShots_ = std::min(seenRivalShots_, duel->rivalRecord.size());
    for (; seenPlayerShots_ < duel->playerRecord.size(); ++seenPlayerShots_)
        if (!ShotMarkPictures::Scored(duel->playerRecord[seenPlayerShots_])) Say(Words(true, 0));
    for (; seenRivalShots_ < duel->rivalRecord.size(); ++seenRivalShots_)
        if (!ShotMarkPictures::Scored(duel->rivalRecord[seenRivalShots_])) Say(Words(false, 0));
}

void ShotCallCaption::Say(std::string words) {
    uifw::ShowText(caption, words);
    shownFor_.Shown(kShownSeconds);
}

}  // namespace Pvp
