#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

namespace Pvp {

// On the duel's settlement: its title says how the duel went ("Victory", "Defeat" or "Draw") in
// that result's colour with its sound, and a lost duel, which pays nothing to double, offers no
// video claim.
class DuelSettlementResult : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DuelSettlementResult";
    static void Describe(engine::FieldSet<DuelSettlementResult>& fields) {
        fields.Field("title", &DuelSettlementResult::title).Field("videoClaim", &DuelSettlementResult::videoClaim);
    }

    engine::Handle<uifw::Text> title;
    engine::Handle<engine::GameObject> videoClaim;

protected:
    void Start() override;
};

}  // namespace Pvp
