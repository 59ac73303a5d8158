/*
 * Chooses which target the autoplay's player shoots at and the point to aim for. NearestTarget
 * measures from Muzzle to the AimCentre of each active body, so the distance runs to the zone that
 * would be aimed at, not to the body's origin. Nothing is kept between calls, so a moving target
 * is seen where it is now.
 */
#include "app/headless/autoplay/TargetSight.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"

namespace {

// The points a zone scores, from its name ("10"); none for an object that is no zone.
std::optional<int> ZonePoints(const std::string& name) {
    int points = 0;
    // from_chars stops without an error at the first character that is no digit, so the end must
    // be checked too: "10a" reads as 10 but is refused.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), points);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return points;
}

}  // namespace

namespace TargetSight {

engine::Vector3 AimCentre(const engine::GameObject& body) {
    const engine::Transform* best = nullptr;
    // Starting from the lowest int lets even a zone named "0" win; among equal zones the first
    // child stays.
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

engine::GameObject* NearestTarget(const BulletDemo& solver) {
    const engine::Vector3 muzzle = Muzzle(solver);
    engine::GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    // Handles that give no body are passed over, and on equal distances the earlier in the list
    // stays.
    for (const auto& handle : solver.targetsList)
        if (engine::GameObject* body = handle.Get(); body && body->activeInHierarchy())
            if (const float d = engine::Vector3::Distance(muzzle, AimCentre(*body)); d < nearestDistance) {
                nearestDistance = d;
                nearest = body;
            }
    return nearest;
}

// A target set to move but with no speed, or with no direction chosen, counts as standing still.
bool Patrols(const engine::GameObject& body) {
    const auto* config = body.GetComponent<TargetConfig>();
    return config && config->isMove && config->moveSpeed > 0 && (config->isLeft || config->isForward || config->isUp);
}

}  // namespace TargetSight
