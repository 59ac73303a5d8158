#pragma once

namespace Pve {

// The campaign's level records for scripts, read-only (their list holds them, unchanged for the
// run): "LevelAsset.CurrentLevelAsset.<field>" (failing with the reason while no level is chosen)
// and "LevelSelectPopup.LevelAssets.count" with "LevelSelectPopup.LevelAssets[I].<field>", for
// every field of LevelAsset.
void RegisterLevelAssetInspectables();

}  // namespace Pve
