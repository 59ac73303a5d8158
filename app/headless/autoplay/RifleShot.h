#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "app/headless/autoplay/ReticleHold.h"
#include "app/headless/autoplay/RifleHand.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class BoltActionSniperRifle;
class BulletDemo;
class MenuHands;
class PlayerModel;

// One shot taken as a person takes it, through the rifle's own input and nothing else. The
// finger goes down in the middle of the screen, which raises the rifle; once the scope is open
// the player looks (a reaction time), reads the HUD and counts its hold on the reticle, then
// drags the crosshair onto the nearest target's best zone held off by those marks, as the
// scope's picture shows it through the scope camera at its magnification. It looks again and
// drags again while the crosshair is off (three drags at most), leads a patrolling target by
// the speed it judges it to move, waits (a second and a half at most) for the breathing sway
// and its tremor, or the patrol, to bring the crosshair on the point (within its steadiness, or
// within the crosshair's own wobble, which it cannot see past), and lets go a reaction time
// after it decides. The
// release is the rifle's: its Detection finds the target's collider, or announces a miss.
class RifleShot {
public:
    RifleShot(MenuHands& hands, const PlayerModel& player);

    enum class Outcome { Released, Stopped };

    // Takes one shot and steps frames until the release has been taken in. `mayGoOn` false
    // stops the shot (the turn or the level is over; the finger is lifted), `hurry` true makes
    // the player let go at once, scope open (time is running out). None, with the reason, when
    // there is no rifle, scope, solver or target, or the rifle does not fire on its release.
    std::optional<Outcome> Take(const std::function<bool()>& mayGoOn, const std::function<bool()>& hurry,
                                std::string& error);

private:
    bool Find(std::string& error);
    bool Raise();
    std::optional<ReticleHold> CountHold(std::string& error) const;
    bool AimAndWait();
    std::optional<engine::Vector2> WantedPoint() const;
    engine::Vector2 PatrolVelocity() const;
    bool Drag(engine::Vector2 by, double seconds);
    bool Wait(double seconds);
    bool Watch(double seconds);
    double Wobble() const;
    bool StepFrame();
    bool Release(std::string& error);
    std::optional<Outcome> Stop();

    MenuHands& hands_;
    const PlayerModel& player_;
    RifleHand finger_;
    const std::function<bool()>* mayGoOn_ = nullptr;
    const std::function<bool()>* hurry_ = nullptr;
    BoltActionSniperRifle* rifle_ = nullptr;
    engine::Camera* scope_ = nullptr;
    BulletDemo* solver_ = nullptr;
    engine::GameObject* target_ = nullptr;
    ReticleHold hold_;
    engine::Vector2 planned_;  // where the finger means to be; the tremor shakes it off that
    engine::Vector2 tremor_;
    engine::Vector3 stillPoint_;           // where the target was at the last drag
    std::deque<engine::Vector2> wobble_;  // where that point showed over the last second since
    engine::Vector3 lastCentre_;
    engine::Vector3 centreVelocity_;  // of the target's zone, in metres a second
    bool hurried_ = false;
};
