#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless/autoplay/ArsenalStock.h"
#include "app/headless/autoplay/Gear.h"
#include "engine/core/Math.h"

// How the autoplay's player buys and picks its gear, as a sensible player does:
//   buying  first the scope the next level's card recommends (and any before it in the
//           arsenal's order) as soon as the coins pay for it; then, cheapest first, the next
//           scope in the arsenal's order or a coin rifle faster than the one it has, once the
//           coins left after it keep `reserve`; diamonds buy the cheapest diamond rifle faster
//           than the one it has, or the diamond scope, as soon as they pay for it. A new rifle
//           is equipped.
//   picking in a level the card's recommended scope (the best it owns below it, if it lacks
//           it); in a duel the most magnifying scope it owns whose reticle marks reach the hold
//           of the room's distance and strongest wind, from any side (the red dot if none does).
class GearPolicy {
public:
    // The arsenal's items and the rifles' muzzle velocities (the gun table's, by rifle index).
    GearPolicy(std::vector<ArsenalItem> items, std::vector<float> muzzleVelocities);
    // The running game's: its arsenal page and its gun table; none, with the reason, without them.
    static std::optional<GearPolicy> OfGame(engine::World& world, std::string& error);

    // The next item to buy, if any.
    std::optional<ArsenalItem> NextPurchase(const Gear& gear, int coins, int diamonds, int recommendedScope,
                                            int reserve) const;
    // Buys item after item with those coins and diamonds, as NextPurchase picks them.
    Gear Bought(Gear gear, int coins, int diamonds, int recommendedScope, int reserve) const;

    const std::vector<ArsenalItem>& items() const { return items_; }

    static int LevelScope(const Gear& gear, int recommendedScope);
    int DuelScope(const Gear& gear, float distance, float strongestWind, engine::Vector2 screenSize) const;

    // The mils that the most a hold can ask at that distance and wind takes on one arm of the
    // reticle: the drop and the whole drift, as when the wind blows straight up or down.
    float WorstHoldMils(int rifle, float distance, float wind) const;
    // The mils of the last mark a scope's picture shows.
    static float MarkReachMils(int scope, engine::Vector2 screenSize);

    // The view of the arms' scope camera (content/templates/SniperArms.json) that a scope's
    // magnification narrows for its picture.
    static constexpr float kScopeCameraFieldOfView = 55;

private:
    bool Improves(const Gear& gear, const ArsenalItem& item) const;
    float Velocity(int rifle) const;

    std::vector<ArsenalItem> items_;
    std::vector<float> muzzleVelocities_;
};
