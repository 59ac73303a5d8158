/*
 * Turns the field descriptions of LevelAsset into read-only inspector paths, so a field added to
 * Describe gets its paths without a change here. Each field is registered twice, once for the
 * chosen level and once for the listed levels. The values are read when a path is asked for, not
 * when it is registered.
 */
#include "game/modes/pve/LevelAssetInspectables.h"

#include <string>

#include "engine/content/FieldSet.h"
#include "engine/inspect/Inspector.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pve/LevelSelectPopup.h"

namespace Pve {
namespace {

using engine::Inspector;
using engine::InspectValue;
using UiCtrl::Popup::LevelSelectPopup;

// Built once and kept for the whole program, because the registered lambdas hold references to its
// elements.
const engine::FieldSet<LevelAsset>& Fields() {
    static const engine::FieldSet<LevelAsset> fields = [] {
        engine::FieldSet<LevelAsset> set;
        LevelAsset::Describe(set);
        return set;
    }();
    return fields;
}

constexpr const char* kNoLevel = "no level is chosen (LevelAsset.CurrentLevelAsset is none)";

void RegisterCurrentLevel(const engine::FieldAccess<LevelAsset>& field) {
    // A lookup can return a reason along with the missing value, which tells a script that no
    // level is chosen.
    Inspector::RegisterLookup(
        "LevelAsset.CurrentLevelAsset." + field.name,
        [&field](Inspector::Indices) {
            const LevelAsset* level = LevelAsset::CurrentLevelAsset.Get();
            if (!level) return Inspector::Result{std::nullopt, kNoLevel};
            return Inspector::Result{field.get(*level), {}};
        });
}

void RegisterListedLevel(const engine::FieldAccess<LevelAsset>& field) {
    Inspector::Register("LevelSelectPopup.LevelAssets[]." + field.name,
                        [&field](Inspector::Indices at) -> std::optional<InspectValue> {
                            const auto& levels = LevelSelectPopup::LevelAssets();
                            // With three levels, indices 0 to 2 answer; -1 and 3 give no value.
                            if (at[0] < 0 || static_cast<std::size_t>(at[0]) >= levels.size()) return std::nullopt;
                            return field.get(levels[static_cast<std::size_t>(at[0])]);
                        });
}

}  // namespace

void RegisterLevelAssetInspectables() {
    // The loop variable must stay a reference: the lambdas capture it, and a copy would be gone
    // after each pass.
    for (const auto& field : Fields().fields()) {
        // Fields marked inspectOnly get neither path.
        if (field.inspectOnly) continue;
        RegisterCurrentLevel(field);
        RegisterListedLevel(field);
    }
    // Reads 0 until a campaign list has been named.
    Inspector::Register("LevelSelectPopup.LevelAssets.count", [](Inspector::Indices) -> std::optional<InspectValue> {
        return static_cast<int>(LevelSelectPopup::LevelAssets().size());
    });
}

}  // namespace Pve
