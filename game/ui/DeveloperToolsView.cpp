/*
 * Brings each tool's own active flag into line with the player's setting, calling SetActive only
 * where the two differ and passing over handles that resolve to no object.
 */
#include "game/ui/DeveloperToolsView.h"

#include "game/data/PlayerSettings.h"

void DeveloperToolsView::ShowTools() {
    const bool shown = PlayerSettings::DeveloperTools();
    for (const auto& tool : tools)
        if (engine::GameObject* object = tool.Get(); object && object->activeSelf() != shown) object->SetActive(shown);
}
