/*
 * Lists what the arsenal offers by reading the buttons of its two panels in the live world, rifles
 * first and then scopes. Both panels must be found and give at least one item, or Read returns
 * nothing with the reason in `error`.
 */
#include "app/headless/autoplay/ArsenalStock.h"

#include "app/headless/ObjectPaths.h"
#include "engine/core/GameObject.h"
#include "game/meta/arsenal/ArsenalButton.h"
#include "game/meta/arsenal/ArsenalSystem.h"

namespace {

bool ReadArsenalPanel(engine::World& world, const std::string& panel, ArsenalKind kind, std::vector<ArsenalItem>& items,
                      std::string& error) {
    const std::string path = ArsenalStock::kArsenalPage + "/" + panel;
    const engine::GameObject* object = ObjectPaths::Find(world, path, error);
    const auto* system = object ? object->GetComponent<ArsenalSystem>() : nullptr;
    if (!system) {
        // A failed lookup may have given its own reason, which is kept.
        if (error.empty()) error = "\"" + path + "\" has no ArsenalSystem";
        return false;
    }
    // Both panels append to one list, so growth is tested, not emptiness: after 8 rifles, a scope
    // panel that adds none must still fail.
    const std::size_t before = items.size();
    // Empty handles and buttons whose index Loadout does not know are skipped.
    for (const auto& handle : system->buttons)
        if (const ArsenalButton* button = handle.Get(); button && Loadout::Exists(kind, button->gunIndex))
            items.push_back({kind, button->gunIndex, button->gunValue, button->isCoin, button->gameObject().Path()});
    if (items.size() > before) return true;
    error = "\"" + path + "\" lists no items";
    return false;
}

}  // namespace

namespace ArsenalStock {

std::optional<std::vector<ArsenalItem>> Read(engine::World& world, std::string& error) {
    std::vector<ArsenalItem> items;
    if (!ReadArsenalPanel(world, "Weapon Panel", ArsenalKind::Rifle, items, error) ||
        !ReadArsenalPanel(world, "Scope Panel", ArsenalKind::Scope, items, error))
        return std::nullopt;
    return items;
}

}  // namespace ArsenalStock
