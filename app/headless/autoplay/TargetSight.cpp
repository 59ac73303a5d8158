/*
 * Picks the target to shoot at in the loaded scene and describes the shot. NearestTarget measures
 * from the solver's muzzle to the aiming point of each active target; Situation takes a body, such
 * as the one found there, and gathers muzzle, aiming point, speeds and wind. Both use the same two
 * helpers for the points, so the distance compared and the shot described agree.
 */
#include "app/headless/autoplay/TargetSight.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"

namespace {

// The points a zone scores, from its name ("10"); none for an object that is no zone.
std::optional<int> ZonePoints(const std::string& name) {
    int points = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), points);
    // The number must fill the whole name: "10" gives 10, while "10a" stops after two characters
    // and counts as no zone.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return points;
}

// Where a player aims on a target: the centre of its best-scoring zone, else its middle.
engine::Vector3 AimCentre(const engine::GameObject& body) {
    const engine::Transform* best = nullptr;
    // Starting this low lets a zone worth 0 be chosen too. Only a strictly higher score replaces
    // the best, so of equal zones the first child stays.
    int bestPoints = std::numeric_limits<int>::min();
    if (const engine::Transform* zones = body.transform().Find("Rings"))
        for (const engine::Transform* zone : zones->children())
            if (const auto points = ZonePoints(zone->gameObject().name()); points && *points > bestPoints) {
                bestPoints = *points;
                best = zone;
            }
    return (best ? *best : body.transform()).position();
}

engine::Vector3 Muzzle(const BulletDemo& solver) {
    const engine::Transform* muzzle = solver.playerPos.Get();
    return (muzzle ? *muzzle : solver.transform()).position();
}

}  // namespace

namespace TargetSight {

engine::GameObject* NearestTarget(const BulletDemo& solver) {
    const engine::Vector3 muzzle = Muzzle(solver);
    engine::GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    // Handles that resolve to nothing and inactive bodies are passed over; if no body is left, the
    // result stays null.
    for (const auto& handle : solver.targetsList)
        if (engine::GameObject* body = handle.Get(); body && body->activeInHierarchy())
            if (const float d = engine::Vector3::Distance(muzzle, AimCentre(*body)); d < nearestDistance) {
                nearestDistance = d;
                nearest = body;
            }
    return nearest;
}

ShotSituation Situation(const BulletDemo& solver, const engine::GameObject& body) {
    ShotSituation shot;
    shot.muzzle = Muzzle(solver);
    shot.centre = AimCentre(body);
    // The player knows the rifle: the gun table's muzzle velocity, as Fire takes it.
    const int rifle = GameData::EquipingWeaponIndex();
    // An index below zero or past the end of the gun table falls back to ValueAwake instead of
    // reading outside the table.
    shot.muzzleVelocity = rifle >= 0 && static_cast<std::size_t>(rifle) < ReadCSV::gunConfig.size()
                              ? ReadCSV::gunConfig[static_cast<std::size_t>(rifle)].VA
                              : BulletDemo::ValueAwake;
    shot.windSpeed = BulletDemo::ValueWind;
    shot.angleWind = solver.AngleWind;
    if (const auto* config = body.GetComponent<TargetConfig>(); config && config->isMove) shot.patrolSpeed = config->moveSpeed;
    return shot;
}

}  // namespace TargetSight
