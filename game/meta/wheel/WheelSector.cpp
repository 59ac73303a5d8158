/*
 * Copies the assigned reward into the sector's icon and amount whenever the component is enabled
 * or UpdateView is called.
 */
#include "game/meta/wheel/WheelSector.h"

#include <string>

#include "engine/core/GameObject.h"
#include "uifw/widgets/ShowText.h"

namespace MiniGame {

void WheelSector::UpdateView() {
    if (!reward) return;
    const std::string_view kind = RewardTypeName(reward->rewardType);
    // A kind that no child is named after leaves all the icons hidden.
    if (iconRoot)
        for (engine::Transform* icon : iconRoot->children()) icon->gameObject().SetActive(icon->gameObject().name() == kind);
    uifw::ShowText(amountText, std::to_string(reward->amount));
}

}  // namespace MiniGame
