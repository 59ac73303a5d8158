#include "app/headless/autoplay/ReticleHold.h"

#include <cmath>
#include <cstdlib>

#include "app/headless/autoplay/PlayerModel.h"
#include "game/shooting/ReticleGeometry.h"
#include "game/shooting/ScopePicture.h"
#include "game/shooting/ballistics/BulletDemo.h"

namespace {

float MarkOffset(int marks, int milsPerMark, float radius, float fieldOfView) {
    const float offset = ReticleGeometry::OffsetOfMils(static_cast<float>(std::abs(marks) * milsPerMark), radius, fieldOfView);
    return marks < 0 ? -offset : offset;
}

}  // namespace

ReticleHold ReticleHold::Count(const PlayerModel& player, const ShotReading& reading, float pictureFieldOfView,
                               engine::Vector2 screenSize) {
    ReticleHold hold;
    const float radius = ScopePicture::Radius(screenSize);
    hold.milsPerMark = ReticleGeometry::Build(radius, pictureFieldOfView, ReticleGeometry::kMarkReach).milsPerMark;
    if (hold.milsPerMark == 0 || !(reading.distance > 0)) return hold;
    // The solver lands a shot off its aim point by this much, so the aim goes that far the other side of the
    // target's centre: the point to put under the crosshair is the centre plus it.
    const engine::Vector2 deflection = BulletDemo::Deflection(reading.distance, reading.muzzleVelocity, reading.windSpeed,
                                                              static_cast<int>(std::lround(reading.arrowDegrees)));
    const double milsAcross = 1000.0 * deflection.x / reading.distance;
    const double milsUp = 1000.0 * deflection.y / reading.distance;
    hold.marksAcross = player.CountMarks(milsAcross / hold.milsPerMark);
    hold.marksUp = player.CountMarks(milsUp / hold.milsPerMark);
    hold.pixels = {MarkOffset(hold.marksAcross, hold.milsPerMark, radius, pictureFieldOfView),
                   MarkOffset(hold.marksUp, hold.milsPerMark, radius, pictureFieldOfView)};
    // The target must stay in the picture to be held off: a longer hold stops at the rim.
    const float length = std::hypot(hold.pixels.x, hold.pixels.y);
    if (length > radius) hold.pixels = hold.pixels * (radius / length);
    return hold;
}
