#pragma once

#include "engine/core/Math.h"

// What the player sees of a shot just before taking it.
struct ShotSituation {
    engine::Vector3 muzzle;
    engine::Vector3 centre;  // of the chosen target's best-scoring zone, where it is now
    float muzzleVelocity = 100;
    float windSpeed = 0;
    int angleWind = 0;       // degrees, as the HUD's arrow shows it
    float patrolSpeed = 0;   // 0 for a target that stands still
};

// The autoplay's player of skill S: S mils of aiming error (1 mil = 1/1000 rad), a reading of the
// wind and the drop that is off by a relative error growing with S, and a human pace per shot
// that slows with S and with the shot's difficulty. Every draw comes from the shared generator,
// so a seeded run plays the same shots.
class PlayerModel {
public:
    explicit PlayerModel(double skillMils) : skill_(skillMils) {}

    // Aiming
    // The aim point that, by the solver's own reckoning, lands on the centre when the wind and
    // the drop are read as `windRead` and `dropRead` times their true size (1 and 1: exactly).
    static engine::Vector3 CompensatedAim(const ShotSituation& shot, float windRead, float dropRead);
    // This player's aim: the reading errors and the angular error drawn for one shot. A moving
    // target is tracked, which widens the angular error; the shot freezes the targets as it is
    // fired, so no lead is taken.
    engine::Vector3 Aim(const ShotSituation& shot) const;

    // Pace
    // Game seconds from deciding on a target to the release: the raise, then a settle that grows
    // with the distance, the wind and a patrol, and with S.
    float ShotSeconds(const ShotSituation& shot) const;

    // A draw from the normal distribution of mean 0 and that deviation, from the shared generator.
    static double Normal(double sigma);

    double skill() const { return skill_; }

private:
    double skill_;
};
