#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/LevelAsset.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

namespace Pve {

// One level on the selection screen: its number, and its stars or a lock, as its progress
// record stands when the entry first shows. Only an unlocked level's button opens its card.
class LevelEntry : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelEntry";
    static void Describe(engine::FieldSet<LevelEntry>& fields) {
        fields.Field("levelText", &LevelEntry::levelText)
            .Field("starGroup", &LevelEntry::starGroup)
            .Field("starToggles", &LevelEntry::starToggles)
            .Field("lockGroup", &LevelEntry::lockGroup)
            .Field("button", &LevelEntry::button)
            .Method("OpenInfoPopup", &LevelEntry::OpenInfoPopup);
    }

    // Bound to the entry's button: the level's information card.
    void OpenInfoPopup();

    LevelRef levelData;  // set by the screen as it creates the entry
    engine::Handle<uifw::Text> levelText;
    engine::Handle<engine::GameObject> starGroup;
    std::vector<engine::Handle<uifw::Toggle>> starToggles;  // at least three
    engine::Handle<engine::GameObject> lockGroup;
    engine::Handle<uifw::Button> button;

protected:
    void Start() override;
};

}  // namespace Pve
