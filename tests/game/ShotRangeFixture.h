#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/audio/AudioManager.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "support/game/GameWorldFixture.h"

// A small range for the shot tests: the arms with a solver that launches the shipped bullet and
// leaves the shipped mark, a match manager, and ring targets from the shipped template below
// "Targets". Rifles fly at 100 units a second and there is no wind.
class ShotRangeFixture : public GameWorldFixture {
protected:
    ShotRangeFixture();

    // A target's root at `position`, from the shipped ring target or another shipped target
    // template; its body (the object with the TargetConfig) is "Body".
    engine::GameObject& AddTarget(const std::string& name, engine::Vector3 position,
                                  const std::string& templateName = "RingTarget");
    static engine::GameObject& BodyOf(engine::GameObject& target);
    // A named sound player with one clip-less record per name, in order.
    static AudioManager& AddSoundPlayer(const std::vector<std::string>& names);
    // Starts the solver and the targets.
    void Settle() { Frames(1); }

    // Fires so that the bullet lands on `landing` of the target's face (the solver's drop is
    // taken out of the aim point).
    void ShootAt(engine::GameObject& target, engine::Vector2 landing);
    engine::GameObject* Bullet() const;       // the bullet in flight, if any
    engine::GameObject* BulletCamera() const;  // the bullet's camera, wherever it is
    // Steps frames until `done` holds; fails the test after `maxSeconds` of frames.
    template <class Done>
    void FramesUntil(Done done, float maxSeconds = 20) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            if (done()) return;
            Frames(1);
        }
        ADD_FAILURE() << "the condition did not come about in " << maxSeconds << " s of frames";
    }

    engine::GameObject* arms_ = nullptr;
    BulletDemo* solver_ = nullptr;
    GameManager* manager_ = nullptr;
    engine::GameObject* targets_ = nullptr;
};
