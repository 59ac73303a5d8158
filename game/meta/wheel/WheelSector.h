#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/data/RewardAsset.h"
#include "uifw/widgets/Text.h"

namespace MiniGame {

// One sector's picture on a wheel: shows its prize's icon (the child of iconRoot named like the
// prize's RewardType) and amount.
class WheelSector : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WheelSector";
    static void Describe(engine::FieldSet<WheelSector>& fields) {
        fields.Field("reward", &WheelSector::reward)
            .Field("iconRoot", &WheelSector::iconRoot)
            .Field("amountText", &WheelSector::amountText)
            .Method("UpdateView", &WheelSector::UpdateView);
    }

    // Shows the prize; a sector without one keeps what it shows.
    void UpdateView();

    RewardAssetRef reward;
    engine::Handle<engine::Transform> iconRoot;
    engine::Handle<uifw::Text> amountText;

protected:
    void OnEnable() override { UpdateView(); }
};

}  // namespace MiniGame
