/*
 * Sorts the tagged points of the duel target into seven per-level lists once, in Start, and then
 * resolves each rival shot against them. A shot copies the list of the level in use, drops points
 * that no longer exist, picks one of the rest at random, puts a hole there and leaves the result
 * in `score` for the caller to read. Start has to run before the first BulletHole, because until
 * then the lists hold no point found by tag.
 */
#include "game/modes/pvp/ThirdPersonTargetControl.h"

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/ThirdPersonTargetPoint.h"

namespace Pvp {

namespace {

// The lists in level order: level 1 is the first.
constexpr std::array kLevelLists{
    &ThirdPersonTargetControl::levelOnePoints,  &ThirdPersonTargetControl::levelTwoPoints,
    &ThirdPersonTargetControl::levelThreePoints, &ThirdPersonTargetControl::levelFourPoints,
    &ThirdPersonTargetControl::levelFivePoints, &ThirdPersonTargetControl::levelSixPoints,
    &ThirdPersonTargetControl::levelSevenPoints,
};
// SortPoints and LevelPoints check a level against kLevelCount and then index this table, so the
// two sizes have to change together.
static_assert(kLevelLists.size() == ThirdPersonTargetPoint::kLevelCount);

bool Absent(const engine::Handle<engine::GameObject>& point) { return !point; }

}  // namespace

void ThirdPersonTargetControl::Describe(engine::FieldSet<ThirdPersonTargetControl>& fields) {
    fields.Field("points", &ThirdPersonTargetControl::points)
        .Field("levelOnePoints", &ThirdPersonTargetControl::levelOnePoints)
        .Field("levelTwoPoints", &ThirdPersonTargetControl::levelTwoPoints)
        .Field("levelThreePoints", &ThirdPersonTargetControl::levelThreePoints)
        .Field("levelFourPoints", &ThirdPersonTargetControl::levelFourPoints)
        .Field("levelFivePoints", &ThirdPersonTargetControl::levelFivePoints)
        .Field("levelSixPoints", &ThirdPersonTargetControl::levelSixPoints)
        .Field("levelSevenPoints", &ThirdPersonTargetControl::levelSevenPoints)
        .Field("tempLevelPoints", &ThirdPersonTargetControl::tempLevelPoints)
        .Field("score", &ThirdPersonTargetControl::score)
        .Field("bulletTrace", &ThirdPersonTargetControl::bulletTrace)
        .Method("BulletHole", &ThirdPersonTargetControl::BulletHole);
}

void ThirdPersonTargetControl::Start() { SortPoints(); }

void ThirdPersonTargetControl::SortPoints() {
    points.clear();
    for (engine::GameObject* point : engine::GameObject::FindGameObjectsWithTag(kPointTag)) points.emplace_back(point);
    for (const auto& handle : points) {
        const auto* point = handle->GetComponent<ThirdPersonTargetPoint>();
        if (!point) {
            engine::Log::Warning("\"" + handle->Path() + "\" is tagged " + std::string(kPointTag) +
                                 " but has no ThirdPersonTargetPoint; the rival never aims at it");
            // The point stays in `points` but joins no level list, so BulletHole can't pick it.
            continue;
        }
        // Levels count from 0 here: LEVELTHREE is 2 and selects kLevelLists[2], the list that
        // LevelPoints returns for level 3.
        const int level = static_cast<int>(point->aidiffcuties);
        if (level < 0 || level >= ThirdPersonTargetPoint::kLevelCount) continue;
        (this->*kLevelLists[static_cast<std::size_t>(level)]).push_back(handle);
    }
}

const ThirdPersonTargetControl::PointList* ThirdPersonTargetControl::LevelPoints(int level) const {
    // Levels count from 1 here, so 7 reads entry 6, while 0 and 8 give null instead of an index
    // outside the table.
    if (level < 1 || level > ThirdPersonTargetPoint::kLevelCount) return nullptr;
    return &(this->*kLevelLists[static_cast<std::size_t>(level - 1)]);
}

void ThirdPersonTargetControl::BulletHole() {
    const int level = ModeCtrl::aiLevel;
    // A copy, so that the clean-up below leaves the sorted list of the level as it was.
    if (const PointList* chosen = LevelPoints(level)) tempLevelPoints = *chosen;
    else tempLevelPoints.clear();
    // Has to come before the draw: the index then covers existing points only, and the handle it
    // selects can be dereferenced.
    std::erase_if(tempLevelPoints, Absent);
    if (tempLevelPoints.empty()) {
        engine::Log::Error("\"" + gameObject().Path() + "\": no target point of rival level " + std::to_string(level) +
                           "; the rival's shot scores 0");
        score = 0;
        return;
    }
    // The upper bound is taken as exclusive: with 4 points left the index is 0 to 3.
    const int index = engine::Random::Range(0, static_cast<int>(tempLevelPoints.size()));
    engine::GameObject& point = *tempLevelPoints[static_cast<std::size_t>(index)];
    MakeHole(point);
    const auto* target = point.GetComponent<ThirdPersonTargetPoint>();
    score = target ? target->thirdPersonScore : 0;
}

void ThirdPersonTargetControl::MakeHole(engine::GameObject& point) const {
    const engine::Template* hole = bulletTrace.Get();
    // A missing template costs only the hole. BulletHole goes on to read the point's score after
    // this returns.
    if (!hole) {
        engine::Log::Error("\"" + gameObject().Path() + "\" has no bullet-hole template; the rival's shot leaves no hole");
        return;
    }
    engine::Destroy(engine::Instantiate(*hole, &point.transform()), kHoleSeconds);
}

}  // namespace Pvp
