#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class BulletDemo;

// What the autoplay's player picks out of a scene to shoot at, in the campaign and in the duel alike.
namespace TargetSight {

// The active target body nearest to the muzzle, among those the solver knows; none without one.
engine::GameObject* NearestTarget(const BulletDemo& solver);
// Where a player aims on a target: the centre of its best-scoring zone, else its middle, where it is now.
engine::Vector3 AimCentre(const engine::GameObject& body);
// The solver's muzzle, where its distances start.
engine::Vector3 Muzzle(const BulletDemo& solver);
// Whether the target patrols, so that the player leads it.
bool Patrols(const engine::GameObject& body);

}  // namespace TargetSight
