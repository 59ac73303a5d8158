/*
 * Builds the selection screen from its level list, one entry per level, and ties the banner to the
 * popup's show and hide. It also keeps the run's campaign list in a static, so levels can still be
 * looked up after the screen has gone.
 */
#include "game/modes/pve/LevelSelectPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "uifw/popups/Popup.h"
#include "engine/system/RunState.h"
#include "game/modes/pve/LevelEntry.h"
#include "game/services/AdManager.h"

namespace UiCtrl::Popup {
// The static outlives a run, so this reset empties it; otherwise the first list of the old run
// would block that of the new one.
const engine::RunState::Registration LevelSelectPopup::runState_("UiCtrl::Popup::LevelSelectPopup",
                                                                  [] { campaign_ = {}; });

// Awake: the screen is built as the popup is created, before it shows.
void LevelSelectPopup::Awake() {
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) {
        popup->SetShowStartAction([this] { ShowBanner(); });
        popup->SetHideFinishedAction([this] { HideBanner(); });
    }
    const Pve::LevelList* list = levelAssets.Get();
    if (!list) {
        engine::Log::Error("LevelSelectPopup: no level list is named, so the selection shows no level");
        return;
    }
    for (const Pve::LevelAsset& level : list->levels()) {
        // Without a template no entry is made, but the list is still named below, so lookups by
        // number work.
        if (!levelPrefab) break;
        engine::GameObject* entry = engine::Instantiate(*levelPrefab.Get(), levelRoot.Get());
        if (!entry) continue;
        entry->SetName("Level " + std::to_string(level.level));  // a path of its own for each
        // The entry refers to the record inside the list rather than to a copy, and needs it
        // before its Start runs.
        if (auto* shown = entry->GetComponent<Pve::LevelEntry>()) shown->levelData = Pve::LevelRef(&level);
    }
    ListCampaign(levelAssets);
}

void LevelSelectPopup::ListCampaign(Pve::LevelListRef list) {
    // A later list is ignored: if A is named and then B, lookups go on using A.
    if (!campaign_) campaign_ = list;
}

const std::vector<Pve::LevelAsset>& LevelSelectPopup::LevelAssets() {
    // Gives the returned reference something lasting to point to while no list is named.
    static const std::vector<Pve::LevelAsset> noLevels;
    return campaign_ ? campaign_->levels() : noLevels;
}

Pve::LevelRef LevelSelectPopup::FindLevel(int level) {
    return campaign_ ? Pve::LevelRef(campaign_->Level(level)) : Pve::LevelRef();
}

void LevelSelectPopup::ShowBanner() { Monetize::AdManager::ShowBanner(); }
void LevelSelectPopup::HideBanner() { Monetize::AdManager::HideBanner(); }

}  // namespace UiCtrl::Popup
