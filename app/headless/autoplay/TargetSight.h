#pragma once

#include "app/headless/autoplay/PlayerModel.h"

namespace engine {
class GameObject;
}
class BulletDemo;

// What the autoplay's player sees of the targets through the loaded scene's solver, in the
// campaign and in the duel alike.
namespace TargetSight {

// The active target body nearest to the muzzle, among those the solver knows; none without one.
engine::GameObject* NearestTarget(const BulletDemo& solver);
// The shot at `body` as the player sees it just before taking it: the centre of its best zone,
// the rifle's muzzle velocity, the wind and a patrol's speed.
ShotSituation Situation(const BulletDemo& solver, const engine::GameObject& body);

}  // namespace TargetSight
