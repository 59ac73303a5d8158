#include "game/data/LevelAsset.h"

#include "engine/system/RunState.h"

namespace Pve {
namespace {

void ForgetLevel() { LevelAsset::CurrentLevelAsset.reset(); }

const engine::RunState::Registration registered("Pve::LevelAsset", &ForgetLevel);

}  // namespace

std::optional<LevelAsset> LevelAsset::CurrentLevelAsset;

}  // namespace Pve
