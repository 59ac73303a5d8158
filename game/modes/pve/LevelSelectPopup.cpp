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
namespace {

const engine::RunState::Registration levelSelectPopupRunState("UiCtrl::Popup::LevelSelectPopup",
                                                [] { LevelSelectPopup::LevelAssets.clear(); });

}  // namespace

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
        if (!levelPrefab) break;
        engine::GameObject* entry = engine::Instantiate(*levelPrefab.Get(), levelRoot.Get());
        if (!entry) continue;
        entry->SetName("Level " + std::to_string(level.level));  // a path of its own for each
        if (auto* shown = entry->GetComponent<Pve::LevelEntry>()) shown->levelData = level;
    }
    if (LevelAssets.empty()) LevelAssets = list->levels();
}

std::optional<Pve::LevelAsset> LevelSelectPopup::FindLevel(int level) {
    for (const Pve::LevelAsset& asset : LevelAssets)
        if (asset.level == level) return asset;
    return std::nullopt;
}

void LevelSelectPopup::ShowBanner() { Monetize::AdManager::ShowBanner(); }
void LevelSelectPopup::HideBanner() { Monetize::AdManager::HideBanner(); }

}  // namespace UiCtrl::Popup
