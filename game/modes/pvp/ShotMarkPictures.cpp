/*
 * Compares the length of each side's record with the length last drawn, every frame, and redraws a
 * side's markers only when the two differ.
 */
#include "game/modes/pvp/ShotMarkPictures.h"

#include "game/modes/pvp/ModeCtrl.h"

namespace Pvp {

void ShotMarkPictures::Update() {
    const ModeCtrl* duel = ModeCtrl::Instance.Get();
    if (!duel) return;
    if (duel->playerRecord.size() != shownPlayerShots_) {
        Show(duel->playerRecord, playerMarks);
        shownPlayerShots_ = duel->playerRecord.size();
    }
    if (duel->rivalRecord.size() != shownRivalShots_) {
        Show(duel->rivalRecord, rivalMarks);
        shownRivalShots_ = duel->rivalRecord.size();
    }
}

void ShotMarkPictures::Show(const std::vector<BulletHitEventArgs>& record, std::vector<engine::Handle<uifw::Image>>& marks) const {
    // Both bounds are needed: 7 shots on 5 markers draw the first 5, and 2 shots leave the last 3
    // markers with the picture they had.
    for (std::size_t shot = 0; shot < record.size() && shot < marks.size(); ++shot)
        if (uifw::Image* mark = marks[shot].Get()) mark->picture = Scored(record[shot]) ? hitPicture : missPicture;
}

}  // namespace Pvp
