#include "app/headless/autoplay/PlayerModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Random.h"
#include "game/shooting/ballistics/BulletDemo.h"

namespace {

// Relative reading errors per mil of skill: the wind is read from an arrow and a number, the drop
// from the reticle's marks, which is easier.
constexpr double kWindReadErrorPerMil = 0.1;
constexpr double kDropReadErrorPerMil = 0.05;
// Tracking a patrol widens the aiming error by this much per metre a second of patrol speed.
constexpr double kTrackingErrorPerSpeed = 0.5;

// The pace: the rifle's raise until the scope is open, then the settle.
constexpr double kRaiseSeconds = 0.8;
constexpr double kSettleSeconds = 1.2;
constexpr double kSettlePerMetre = 0.004;
constexpr double kSettlePerWind = 0.25;
constexpr double kSettleForPatrol = 1.0;
constexpr double kSlownessPerMil = 0.5;
constexpr double kPaceSpread = 0.15;  // of the settle's logarithm, shot to shot

// The aim moves the distance a little, and the distance moves the deflection: a few rounds of
// aiming again settle it to the last digit.
constexpr int kAimRounds = 4;

}  // namespace

engine::Vector3 PlayerModel::CompensatedAim(const ShotSituation& shot, float windRead, float dropRead) {
    engine::Vector3 aim = shot.centre;
    for (int round = 0; round < kAimRounds; ++round) {
        const float distance = engine::Vector3::Distance(shot.muzzle, aim);
        const engine::Vector2 drop = BulletDemo::Deflection(distance, shot.muzzleVelocity, 0, shot.angleWind);
        const engine::Vector2 total =
            BulletDemo::Deflection(distance, shot.muzzleVelocity, shot.windSpeed * windRead, shot.angleWind);
        const engine::Vector2 drift = total - drop;
        // Fire lands at the aim point less the deflection, so the aim is the centre plus it.
        aim.x = shot.centre.x + drift.x + drop.x * dropRead;
        aim.y = shot.centre.y + drift.y + drop.y * dropRead;
    }
    return aim;
}

engine::Vector3 PlayerModel::Aim(const ShotSituation& shot) const {
    const auto windRead = static_cast<float>(1 + Normal(kWindReadErrorPerMil * skill_));
    const auto dropRead = static_cast<float>(1 + Normal(kDropReadErrorPerMil * skill_));
    engine::Vector3 aim = CompensatedAim(shot, windRead, dropRead);
    const double distance = engine::Vector3::Distance(shot.muzzle, shot.centre);
    const double mils = skill_ * (1 + kTrackingErrorPerSpeed * shot.patrolSpeed);
    const double metresPerMil = distance / 1000;
    aim.x += static_cast<float>(Normal(mils) * metresPerMil);
    aim.y += static_cast<float>(Normal(mils) * metresPerMil);
    return aim;
}

float PlayerModel::ShotSeconds(const ShotSituation& shot) const {
    const double distance = engine::Vector3::Distance(shot.muzzle, shot.centre);
    double settle = kSettleSeconds + kSettlePerMetre * distance + kSettlePerWind * shot.windSpeed;
    if (shot.patrolSpeed > 0) settle += kSettleForPatrol;
    settle *= (1 + kSlownessPerMil * skill_) * std::exp(Normal(kPaceSpread));
    return static_cast<float>(kRaiseSeconds + settle);
}

double PlayerModel::Normal(double sigma) {
    if (sigma <= 0) return 0;
    // Box-Muller over two uniform draws; the first is kept off 0 so its logarithm is finite.
    const double u = std::max(static_cast<double>(engine::Random::Value()), 1e-12);
    const double v = engine::Random::Value();
    return sigma * std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}
