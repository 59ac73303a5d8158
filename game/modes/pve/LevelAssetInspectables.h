#pragma once

namespace Pve {

// The campaign's level records for scripts: "LevelAsset.CurrentLevelAsset.<field>" (settable
// once a level is chosen; failing with the reason before) and "LevelSelectPopup.LevelAssets.count"
// with "LevelSelectPopup.LevelAssets[I].<field>", for every field of LevelAsset.
void RegisterLevelAssetInspectables();

}  // namespace Pve
