#pragma once

#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/RunState.h"
#include "game/data/LevelAsset.h"
#include "game/data/LevelList.h"

namespace UiCtrl::Popup {

// The level selection screen: one entry per authored level, made from the entry template under
// `levelRoot` each time the screen is created, so the entries show the progress as it is then.
class LevelSelectPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelSelectPopup";
    static void Describe(engine::FieldSet<LevelSelectPopup>& fields) {
        fields.Field("levelRoot", &LevelSelectPopup::levelRoot)
            .Field("levelPrefab", &LevelSelectPopup::levelPrefab)
            .Field("levelAssets", &LevelSelectPopup::levelAssets)
            .Method("ShowBanner", &LevelSelectPopup::ShowBanner)
            .Method("HideBanner", &LevelSelectPopup::HideBanner);
    }

    // The levels of the list the first screen of the run named, as that list holds them; the
    // settlements look the next level up here. Empty until a selection screen has been built.
    static const std::vector<Pve::LevelAsset>& LevelAssets();
    // The level of that number in LevelAssets; none when the list holds no such level.
    static Pve::LevelRef FindLevel(int level);
    // Names the list behind LevelAssets: the first list named in a run stays for the run.
    static void ListCampaign(Pve::LevelListRef list);

    // Bound to the popup's show and hide: the banner advertisement.
    void ShowBanner();
    void HideBanner();

    engine::Handle<engine::Transform> levelRoot;
    engine::TemplateRef levelPrefab;  // carries a LevelEntry
    Pve::LevelListRef levelAssets;    // the authored level list, by name ("Campaign")

private:
    static inline Pve::LevelListRef campaign_;  // the list behind LevelAssets
    static const engine::RunState::Registration runState_;  // a new run has none

protected:
    void Awake() override;
};

}  // namespace UiCtrl::Popup
