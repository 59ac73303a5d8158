/*
 * Decides what to buy and which scope to aim through, from the items sorted by price and a muzzle
 * velocity per rifle. Bought repeats NextPurchase on its own copies of the gear and the money, and
 * Improves tells both which items are worth having. DuelScope compares two figures in mils: the
 * hold that the equipped rifle needs and the last mark that a scope shows.
 */
#include "app/headless/autoplay/GearPolicy.h"

#include <algorithm>
#include <cmath>

#include "game/data/ReadCSV.h"
#include "game/meta/arsenal/Loadout.h"
#include "game/shooting/ReticleGeometry.h"
#include "game/shooting/ScopeMagnification.h"
#include "game/shooting/ScopePicture.h"
#include "game/shooting/ballistics/BulletDemo.h"

GearPolicy::GearPolicy(std::vector<ArsenalItem> items, std::vector<float> muzzleVelocities)
    : items_(std::move(items)), muzzleVelocities_(std::move(muzzleVelocities)) {
    // NextPurchase takes the first match, so this order is what makes it the cheapest; items of
    // equal price keep the order they came in.
    std::stable_sort(items_.begin(), items_.end(), [](const ArsenalItem& a, const ArsenalItem& b) { return a.price < b.price; });
}

std::optional<GearPolicy> GearPolicy::OfGame(engine::World& world, std::string& error) {
    auto items = ArsenalStock::Read(world, error);
    if (!items) return std::nullopt;
    std::vector<float> velocities;
    for (const GunConfig& row : ReadCSV::gunConfig) velocities.push_back(row.VA);
    return GearPolicy(std::move(*items), std::move(velocities));
}

float GearPolicy::Velocity(int rifle) const {
    // A rifle without a row counts as 0, so it never passes for faster, and WorstHoldMils falls
    // back to a default velocity.
    return rifle >= 0 && static_cast<std::size_t>(rifle) < muzzleVelocities_.size() ? muzzleVelocities_[static_cast<std::size_t>(rifle)]
                                                                                     : 0.0f;
}

// A scope not yet owned whose ones before it are (the arsenal's order), or a rifle faster than the equipped one.
bool GearPolicy::Improves(const Gear& gear, const ArsenalItem& item) const {
    if (item.kind == ArsenalKind::Rifle) return !gear.rifles[static_cast<std::size_t>(item.index)] && Velocity(item.index) > Velocity(gear.rifle);
    if (gear.scopes[static_cast<std::size_t>(item.index)]) return false;
    // Scope 3, for example, waits until 0, 1 and 2 are owned.
    for (int before = 0; before < item.index; ++before)
        if (!gear.scopes[static_cast<std::size_t>(before)]) return false;
    return true;
}

// While the next coin scope up to the recommended one is too dear, nothing is returned at all, so
// neither coins nor diamonds go on anything else.
std::optional<ArsenalItem> GearPolicy::NextPurchase(const Gear& gear, int coins, int diamonds, int recommendedScope,
                                                    int reserve) const {
    // The card's advice first, whatever it leaves.
    for (const ArsenalItem& item : items_)
        if (item.kind == ArsenalKind::Scope && item.forCoins && item.index <= recommendedScope && Improves(gear, item))
            return item.price <= coins ? std::optional(item) : std::nullopt;
    for (const ArsenalItem& item : items_) {
        if (!Improves(gear, item)) continue;
        // The reserve binds coins only: with 500 coins and a reserve of 250, an item at 300 would
        // leave 200 and is passed over, and the search goes on to dearer items.
        if (item.forCoins ? coins - item.price >= reserve : item.price <= diamonds) return item;
    }
    return std::nullopt;
}

Gear GearPolicy::Bought(Gear gear, int coins, int diamonds, int recommendedScope, int reserve) const {
    // This ends because each purchase sets an owned flag, and Improves turns down what is owned.
    while (const auto item = NextPurchase(gear, coins, diamonds, recommendedScope, reserve)) {
        (item->forCoins ? coins : diamonds) -= item->price;
        if (item->kind == ArsenalKind::Rifle) {
            gear.rifles[static_cast<std::size_t>(item->index)] = true;
            gear.rifle = item->index;
        } else {
            gear.scopes[static_cast<std::size_t>(item->index)] = true;
        }
    }
    return gear;
}

int GearPolicy::LevelScope(const Gear& gear, int recommendedScope) {
    // Scope 0 is the fallback and is returned without a look at its flag.
    for (int scope = std::min(recommendedScope, Loadout::kScopeCount - 1); scope > 0; --scope)
        if (gear.scopes[static_cast<std::size_t>(scope)]) return scope;
    return 0;
}

int GearPolicy::DuelScope(const Gear& gear, float distance, float strongestWind, engine::Vector2 screenSize) const {
    const float hold = WorstHoldMils(gear.rifle, distance, strongestWind);
    for (int scope = Loadout::kScopeCount - 1; scope > 0; --scope)
        if (gear.scopes[static_cast<std::size_t>(scope)] && MarkReachMils(scope, screenSize) >= hold) return scope;
    return 0;
}

float GearPolicy::WorstHoldMils(int rifle, float distance, float wind) const {
    // Written as a negation so that a NaN distance also returns here, before the division.
    if (!(distance > 0)) return 0;
    const float velocity = Velocity(rifle) > 0 ? Velocity(rifle) : BulletDemo::ValueAwake;
    // Straight down, the drift adds to the drop.
    const engine::Vector2 deflection = BulletDemo::Deflection(distance, velocity, wind, 90);
    // A mil is a thousandth of the distance: 0.9 m at 300 m is 3 mils.
    return 1000 * std::abs(deflection.y) / distance;
}

float GearPolicy::MarkReachMils(int scope, engine::Vector2 screenSize) {
    // The view narrows by the magnification: at 5 times, 55 degrees become 11. A scope without a
    // magnification counts as 1.
    const float magnification = ScopeMagnification::Magnification(scope).value_or(1);
    const Reticle reticle = ReticleGeometry::Build(ScopePicture::Radius(screenSize), kScopeCameraFieldOfView / magnification,
                                                   ReticleGeometry::kMarkReach);
    return reticle.markMils.empty() ? 0.0f : static_cast<float>(reticle.markMils.back());
}
