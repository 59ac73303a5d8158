#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/meta/arsenal/Loadout.h"

namespace engine {
class World;
}

// One item the arsenal sells, with its price as its button shows it.
struct ArsenalItem {
    ArsenalKind kind = ArsenalKind::Rifle;
    int index = 0;
    int price = 0;
    bool forCoins = true;  // else diamonds
    std::string path;      // the item's button under the menu, pressed to choose it
};

// What the menu's arsenal page sells, read off its two panels: the rifles' and the scopes'.
namespace ArsenalStock {

inline const std::string kArsenalPage = "Main Menu/Canvas/Arsenal/Arsenal Page";

// None, with the reason, when the menu has no arsenal page or a panel lists no items.
std::optional<std::vector<ArsenalItem>> Read(engine::World& world, std::string& error);

}  // namespace ArsenalStock
