#pragma once

#include <array>
#include <string_view>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"

namespace Pve {

// The authored kind of a level's targets; distinct from the shot solver's target kind.
enum class TargetType : int {
    Target = 0,
    TargetBeer = 1,
    TargetChest = 2,
    TargetDeer = 3,
    TargetPlate = 4,
};

}  // namespace Pve

template <>
struct engine::EnumTraits<Pve::TargetType> {
    static constexpr std::array<std::string_view, 5> names{"Target", "TargetBeer", "TargetChest", "TargetDeer",
                                                           "TargetPlate"};
};

namespace Pve {

struct LevelAsset;

// A level record where its list (LevelList, the one owner of level records) holds it: what the
// screens and the current level keep instead of a copy. Valid while the content that read the
// list lives, which is the whole run.
using LevelRef = engine::AssetRef<const LevelAsset>;

// One campaign level, authored in content.
struct LevelAsset {
    // Every field by its name, for the level list in content and for scripts.
    static void Describe(engine::FieldSet<LevelAsset>& fields);

    int level = 0;  // 1 upwards; also names the scene and the progress record
    int gameWinCond = 0;
    int star1Cond = 0;
    int star2Cond = 0;
    int star3Cond = 0;  // reaching it also ends the level
    int reward = 0;     // coins for a win
    bool allowShotLimit = false;  // true: limited by shotLimit bullets, false: by timeLimit seconds
    int shotLimit = 0;
    bool allowTimeLimit = false;
    int timeLimit = 0;
    int targetNum = 0;
    bool isRTtoTarget = false;
    TargetType targetType = TargetType::Target;
    float vW = 0.0f;  // wind speed of the level
    int recommendedScope = 0;  // scope index that the level's card recommends: its targets show large enough through it

    // The level being played or about to be played, as its list holds it; none until one is
    // chosen (a new run has none).
    static LevelRef CurrentLevelAsset;
};

}  // namespace Pve
