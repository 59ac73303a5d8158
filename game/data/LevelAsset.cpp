/*
 * Holds the reference to the current level and names the fields of a level record. LevelList reads
 * its records through these names, and the registered reset empties the reference.
 */
#include "game/data/LevelAsset.h"

#include "engine/system/RunState.h"

namespace Pve {
namespace {

// Drops the reference only; the record itself stays in its list.
void ForgetLevel() { LevelAsset::CurrentLevelAsset = {}; }

const engine::RunState::Registration levelAssetRunState("Pve::LevelAsset", &ForgetLevel);

}  // namespace

LevelRef LevelAsset::CurrentLevelAsset;

// LevelList requires each field named here that is not inspect-only, so adding one makes existing
// lists fail to load until their records have it.
void LevelAsset::Describe(engine::FieldSet<LevelAsset>& fields) {
    fields.Field("level", &LevelAsset::level)
        .Field("gameWinCond", &LevelAsset::gameWinCond)
        .Field("star1Cond", &LevelAsset::star1Cond)
        .Field("star2Cond", &LevelAsset::star2Cond)
        .Field("star3Cond", &LevelAsset::star3Cond)
        .Field("reward", &LevelAsset::reward)
        .Field("allowShotLimit", &LevelAsset::allowShotLimit)
        .Field("shotLimit", &LevelAsset::shotLimit)
        .Field("allowTimeLimit", &LevelAsset::allowTimeLimit)
        .Field("timeLimit", &LevelAsset::timeLimit)
        .Field("targetNum", &LevelAsset::targetNum)
        .Field("isRTtoTarget", &LevelAsset::isRTtoTarget)
        .Field("targetType", &LevelAsset::targetType)
        .Field("vW", &LevelAsset::vW)
        .Field("recommendedScope", &LevelAsset::recommendedScope);
}

}  // namespace Pve
