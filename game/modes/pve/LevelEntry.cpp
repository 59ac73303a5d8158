/*
 * Fills one selection entry from its level and that level's progress record, once, at Start; later
 * progress does not change an entry already shown. A press hands the level to the popup hub.
 */
#include "game/modes/pve/LevelEntry.h"

#include <string>

#include "game/data/PveRecordManager.h"
#include "game/ui/PopupHub.h"
#include "uifw/widgets/ShowText.h"

namespace Pve {

// Start rather than Awake: the screen sets the level after the copy is made.
void LevelEntry::Start() {
    if (!levelData) return;
    uifw::ShowText(levelText, std::to_string(levelData->level));

    const PveRecord* record = PveRecordManager::GetPveRecord(levelData->level);
    // A level without a record counts as locked.
    const bool unlocked = record && record->Status == LevelStatus::Unlocked;
    if (engine::GameObject* stars = starGroup.Get()) stars->SetActive(unlocked);
    if (engine::GameObject* lock = lockGroup.Get()) lock->SetActive(!unlocked);
    if (uifw::Button* press = button.Get()) press->interactable = unlocked;
    // Past this point the record is known to exist, which the star loop relies on.
    if (!unlocked) return;

    for (const auto& toggle : starToggles)
        if (uifw::Toggle* star = toggle.Get()) star->SetIsOn(true);
    // Sets the first three toggles by the star count: 2 stars give on, on, off. Toggles beyond the
    // third stay on from the pass above.
    for (std::size_t i = 0; i < starToggles.size() && i < 3; ++i)
        if (uifw::Toggle* star = starToggles[i].Get()) star->SetIsOn(record->Star >= static_cast<int>(i) + 1);
}

void LevelEntry::OpenInfoPopup() {
    if (!levelData) return;
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->OpenLevelInfo(*levelData.Get());
}

}  // namespace Pve
