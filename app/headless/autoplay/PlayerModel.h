#pragma once

#include "engine/core/Math.h"

// The autoplay's player of skill S, as a person plays on a 1280x720 screen: S = 2 a novice, 1 an
// average player, 0.3 an expert, 0 a player without error (0 to 100 are taken). S scales every
// error of the hand, the eye and the reading:
//   hand     a drag lands off where it was meant by 3 S pixels (normal, each axis), and the held
//            finger shakes by 0.5 S pixels (a slow tremor, a quarter second long);
//   time     it reacts 0.15 + 0.15 S seconds after it sees (to look again, and to let go once it
//            decides), and misjudges a patrol's speed by 25 S % when it leads one;
//   reading  it reads the wind's speed and the duel's distance as the HUD shows them, misreads
//            the wind's arrow by 8 S degrees, judges a level's distance (which no HUD shows)
//            within 8 S % to the nearest 5 m, and takes its hold 10 S % too long or short before
//            rounding it to a whole mark of the reticle.
// Its pace grows with S too. Every draw comes from the shared generator, so a seeded run plays
// the same shots.
class PlayerModel {
public:
    explicit PlayerModel(double skill) : skill_(skill) {}
    double skill() const { return skill_; }

    // The hand, in screen pixels
    double HandPixels() const;
    double TremorPixels() const;
    // It lets go once the crosshair looks within this of where it wants it.
    double SteadyPixels() const;
    engine::Vector2 DragMiss() const;

    // Time, in game seconds
    double ReactionSeconds() const;
    // A drag of that length, as a finger moves: quicker for short ones.
    double DragSeconds(double pixels) const;
    // Reading the HUD and counting a hold of that many marks on the reticle.
    double ReadingSeconds(int marks) const;

    // Reading, each a draw
    float ReadArrow(float degrees) const;
    float JudgeDistance(float metres) const;
    // A hold of `exactMarks` marks as taken: off by the hold's error, then to a whole mark.
    int CountMarks(double exactMarks) const;
    // How fast it takes a patrol to go, as a share of its real speed.
    double PatrolSpeedRead() const;

    // A draw from the normal distribution of mean 0 and that deviation, from the shared generator.
    static double Normal(double sigma);

private:
    double skill_;
};
